(ASCII character 10) = linefeed
