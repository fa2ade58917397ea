("3.5" as number) * 2
