«event ascrnoop»
