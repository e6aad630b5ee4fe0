#pragma once
#include "link/steps.h"
