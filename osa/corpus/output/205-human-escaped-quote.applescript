"say \"hi\" \\ done"
