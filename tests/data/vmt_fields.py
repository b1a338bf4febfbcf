# Reads the materials named on the command line with python3-vdf, a
# KeyValues reader that is not ours, and prints for each one its shader and
# keys (lower case) as JSON, or the parse error.
import json
import sys

import vdf

result = {}
for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        text = f.read()
    try:
        parsed = vdf.loads(text)
    except Exception as error:  # noqa: BLE001 - any parse fault is reported
        result[path] = {"error": str(error)}
        continue
    if len(parsed) != 1:
        result[path] = {"error": "expected one shader block, found %d" % len(parsed)}
        continue
    shader, body = next(iter(parsed.items()))
    if not isinstance(body, dict):
        result[path] = {"error": "the shader has no block"}
        continue
    result[path] = {"shader": shader, "keys": {k.lower(): v for k, v in body.items() if isinstance(v, str)}}
json.dump(result, sys.stdout)
