on noop()
end noop
noop()
return "done"
