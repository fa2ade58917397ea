display alert "Low battery" message "Plug in" as warning
