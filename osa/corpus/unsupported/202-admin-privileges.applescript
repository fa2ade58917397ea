do shell script "whoami" with administrator privileges
