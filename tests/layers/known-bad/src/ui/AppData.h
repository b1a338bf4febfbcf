#pragma once
// The shell's state, which no core folder may reach.
