// A folder the map does not name.
