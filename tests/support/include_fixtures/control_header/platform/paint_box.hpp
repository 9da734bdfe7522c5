#pragma once
#include <functional>

#include "platform/control.hpp"
