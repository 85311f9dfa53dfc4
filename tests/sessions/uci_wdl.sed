s/ time [0-9]+( nps [0-9]+)?/ time T nps N/
