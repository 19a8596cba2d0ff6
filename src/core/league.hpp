// SPDX-License-Identifier: MIT
// The League record lives with the rules; this name stays for code not yet moved over.
#pragma once

#include "rules/league.hpp"
