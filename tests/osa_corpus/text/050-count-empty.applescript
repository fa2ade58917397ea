count of ""
