last item of (items 1 thru 2 of {7, 8, 9})
