#pragma once
// A header that exists, so that includes of it resolve.
