|name with space| of {|name with space|:3}
