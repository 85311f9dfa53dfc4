# The third column is the time in hundredths.
s/^([ 0-9]{2}[- 0-9]{6})[ 0-9]{8}/\1       T/
