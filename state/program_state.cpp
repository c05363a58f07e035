#include "state/program_state.h"
