// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/experiment_state.hpp"

ExperimentState State;
