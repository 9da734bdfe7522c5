/*
 * Defines the one parameter record that model and drawing code share.
 */
#include "model/experiment_state.hpp"

ExperimentState State;
