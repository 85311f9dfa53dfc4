# OpenBench builds an engine with "make EXE=NAME" and then runs "./NAME bench".
# This builds the program through CMake (Release, tuned for this processor)
# in BUILD_DIR and copies it to EXE. A build folder is configured only when it
# is new, so an existing one (CI's) is built as it stands, incrementally.
EXE ?= pawnstorm
BUILD_DIR ?= build-make
CMAKE ?= cmake
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# A compiler given to make (CXX=clang++) is the one CMake configures with.
ifneq ($(filter command line environment,$(origin CXX)),)
COMPILER := -DCMAKE_CXX_COMPILER=$(CXX)
endif

.PHONY: all
all: $(BUILD_DIR)/CMakeCache.txt
	$(CMAKE) --build $(BUILD_DIR) -j $(JOBS) --target pawnstorm
	cp $(BUILD_DIR)/pawnstorm $(EXE)

$(BUILD_DIR)/CMakeCache.txt:
	$(CMAKE) -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DPAWNSTORM_NATIVE=ON -DBUILD_TESTING=OFF $(COMPILER)
