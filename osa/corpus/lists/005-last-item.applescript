last item of {"a", "b"}
