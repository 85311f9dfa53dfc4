/^info depth /d
