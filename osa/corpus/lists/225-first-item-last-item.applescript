set L to {10, 20, 30}
(first item of L) + (last item of L)
