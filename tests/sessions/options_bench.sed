s/ in [0-9]+ ms$/ in T ms/
s/^([0-9]+ nodes) [0-9]+ nps$/\1 N nps/
