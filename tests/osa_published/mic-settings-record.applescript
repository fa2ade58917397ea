-- application: microphone
-- construct: the whole volume settings record, its input and alert volume
-- outcome: runs
set s to get volume settings
set report to "out " & (output volume of s) & ", in " & (input volume of s) & ", alert " & (alert volume of s)
return report
