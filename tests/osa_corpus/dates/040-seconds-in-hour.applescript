hours / minutes
