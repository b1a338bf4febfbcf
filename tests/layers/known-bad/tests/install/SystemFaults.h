#pragma once
// A header outside src, so that the include of it resolves.
