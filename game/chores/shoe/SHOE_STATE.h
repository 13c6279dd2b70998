// SHOE_STATE: how far the pair of shoes has come.
#pragma once

enum class SHOE_STATE : int { BOTH_DIRTY = 0, ONE_CLEAN = 1, BOTH_CLEAN = 2 };
