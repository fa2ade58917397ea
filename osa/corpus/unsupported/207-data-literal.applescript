set d to «data rdat0102»
