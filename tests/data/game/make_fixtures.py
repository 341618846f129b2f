# Writes the model and pick-mesh fixtures of the game-object tests: python3 make_fixtures.py <this folder>
import base64, json, struct, math, sys

def build(objects, with_model):
    # objects: list of (name, node_extra, mode, positions)
    buf = b''
    accessors, views, meshes, nodes = [], [], [], []
    def add(data_floats, comps, typ):
        nonlocal buf
        off = len(buf)
        raw = struct.pack('<%df' % len(data_floats), *data_floats)
        buf += raw
        views.append({"buffer": 0, "byteOffset": off, "byteLength": len(raw)})
        acc = {"bufferView": len(views) - 1, "componentType": 5126, "count": len(data_floats) // comps, "type": typ}
        if typ == "VEC3":
            xs = [data_floats[i::3] for i in range(3)]
            acc["min"] = [min(a) for a in xs]; acc["max"] = [max(a) for a in xs]
        accessors.append(acc)
        return len(accessors) - 1
    for name, extra, mode, pos in objects:
        flat = [c for p in pos for c in p]
        attrs = {"POSITION": add(flat, 3, "VEC3")}
        prim = {"attributes": attrs, "mode": mode}
        if with_model:
            attrs["NORMAL"] = add([0, 1, 0] * len(pos), 3, "VEC3")
            attrs["TEXCOORD_0"] = add([0, 0] * len(pos), 2, "VEC2")
            prim["material"] = 0
        meshes.append({"name": name, "primitives": [prim]})
        node = {"name": name, "mesh": len(meshes) - 1}
        node.update(extra)
        nodes.append(node)
    doc = {"asset": {"version": "2.0", "generator": "Quorvale test fixtures"},
           "scene": 0, "scenes": [{"nodes": list(range(len(nodes)))}],
           "nodes": nodes, "meshes": meshes, "accessors": accessors, "bufferViews": views,
           "buffers": [{"byteLength": len(buf),
                        "uri": "data:application/octet-stream;base64," + base64.b64encode(buf).decode()}]}
    if with_model:
        doc["materials"] = [{"name": "Plain", "pbrMetallicRoughness": {"baseColorFactor": [1, 0.5, 0.25, 1]}}]
    return json.dumps(doc, indent=1)

def square(cx, y, cz, half):
    a, b, c, d = (cx - half, y, cz - half), (cx + half, y, cz - half), (cx + half, y, cz + half), (cx - half, y, cz + half)
    return [a, b, c, a, c, d]

s = math.sin(math.pi / 4); c = math.cos(math.pi / 4)
pick = [
    ("Box_click", {}, 4, square(0, 1, 0, 1)),
    ("Box_click_high", {}, 4, square(0.5, 3, 0, 1)),
    # A slope from y 0 at x 0 to y 4 at x 4, standing at (10, 0, 0) in the file.
    ("Slope_click", {"translation": [10, 0, 0]}, 4, [(0, 0, 0), (4, 4, 0), (4, 4, 4), (0, 0, 0), (4, 4, 4), (0, 0, 4)]),
    # A strip along local +x, turned a quarter about Y (local +x goes to world -z) and doubled.
    ("Turned_click", {"rotation": [0, s, 0, c], "scale": [2, 2, 2]}, 4,
     [(0, 0, -0.5), (2, 0, -0.5), (2, 0, 0.5), (0, 0, -0.5), (2, 0, 0.5), (0, 0, 0.5)]),
]
model = [
    ("Box", {"translation": [1, 2, 3], "rotation": [0, s, 0, c]}, 4, square(0, 0, 0, 1)),
    ("Plain", {}, 4, square(0, 0, 0, 0.5)),
]
out = sys.argv[1]
open(out + "/Fixture.KYRT", "w").write(build(pick, False) + "\n")
open(out + "/Fixture.KYRM", "w").write(build(model, True) + "\n")
