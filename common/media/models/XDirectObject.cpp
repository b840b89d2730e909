/*
 * Builds the vertex array, and when indexed the 16-bit index array, of a mesh from its type,
 * position, half-extents, segment counts and texture factor. Construct is the one entry point: it
 * stops the object, computes the counts, and only when it has a manager sizes the arrays and fills
 * them through Build_Plane (six times for the cube) or Build_Ring, or leaves them to OnSetData for
 * a user-defined mesh. Both builders write through Put_Vertex and Put_Index, which advance the
 * shared Next_Vertex and Next_Index cursors and raise the range error past the end of an array.
 * Setters go through Changed, which rebuilds only when designing or when AutoRebuild is set.
 */
#include "media/models/XDirectObject.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Errors.h"

#include <cmath>
#include <numbers>

namespace {
using enum TXDirectObjectType;

// The vertex count beyond which an indexed mesh would need an index above
// 16 bits: every built vertex is used by some triangle, so such a mesh is
// refused before its arrays are made rather than part-way through them.
constexpr int64_t Max_Indexed_Vertices = 65536;
} // namespace

// One of the six planes: the outer axis A and inner axis B of its grid (0 x,
// 1 y, 2 z), the fixed axis at the side Sign of the box, its normal, whether
// tu runs down from the texture factor, and its triangle order.
struct TXDirectObject::TPlane {
    int A, B, Fixed;
    float Sign;
    float Normal[3];
    bool Tu_Down;
    // 1 picks the p, r, q winding in Build_Plane; any other value picks p, q, r.
    int Order;
};

// A null manager makes Construct return after Compute_Counts, so nothing is allocated until Start
// supplies one.
TXDirectObject::TXDirectObject(TComponent_Owner* Owner) : TXDX_Component(Owner) { Construct(nullptr); }

void TXDirectObject::Stop() {
    Is_Active = false;
    Vertices.clear();
}

void TXDirectObject::Rebuild() {
    Stop();
    // DX is the manager from the last Construct, so an object that was never started only
    // recomputes its counts here.
    Construct(DX);
}

void TXDirectObject::Changed() {
    // Without either flag a change takes effect only at the next Rebuild or Start, and the
    // reported counts stay stale until then.
    if (Designing || Auto_Rebuild) Rebuild();
}

void TXDirectObject::SetObjectType(TXDirectObjectType Value) { Set_Value(Object_Type, Value); }

void TXDirectObject::SetNumTriangles(int32_t Value) {
    // The type is checked first because for any other type Compute_Counts replaces these counts
    // anyway.
    if (Object_Type != dxotUserDefined || Value < 1 || Value > 65535 / 3 || Value == Num_Triangles) return;
    Num_Triangles = Value;
    Num_Indices = 3 * Value;
    Changed();
}

void TXDirectObject::SetNumVertices(int32_t Value) {
    if (Object_Type != dxotUserDefined || Value < 1 || Value > 65535 || Value == Num_Vertices) return;
    Num_Vertices = Value;
    Changed();
}

void TXDirectObject::Compute_Counts() {
    const int64_t sx = Segments[0], sy = Segments[1], sz = Segments[2];
    int64_t triangles = 0, vertices = 0;
    switch (Object_Type) {
    case dxotCube:
        // Each axis pair gives two opposite faces of 2 × a × b triangles: with one segment per
        // axis that is 12 triangles and 24 vertices, or 36 vertices unindexed.
        triangles = 4 * (sx * sy + sx * sz + sy * sz);
        vertices = 2 * ((sx + 1) * (sy + 1) + (sx + 1) * (sz + 1) + (sz + 1) * (sy + 1));
        break;
    case dxotPlaneXY:
    case dxotPlaneXY2:
        triangles = 2 * sx * sy;
        vertices = (sx + 1) * (sy + 1);
        break;
    case dxotPlaneXZ:
    case dxotPlaneXZ2:
        triangles = 2 * sx * sz;
        vertices = (sx + 1) * (sz + 1);
        break;
    case dxotPlaneZY:
    case dxotPlaneZY2:
        triangles = 2 * sz * sy;
        vertices = (sz + 1) * (sy + 1);
        break;
    case dxotEllipse:
    case dxotTube:
        // The two caps add sx fan triangles each and each of the sz bands adds 2 × sx; the extra 2
        // vertices are the poles, and every ring repeats its first vertex as a seam. With sx = 4,
        // sz = 1 that gives 16 triangles and 12 vertices.
        triangles = 2 * sx * (sz + 1);
        vertices = (sx + 1) * (sz + 1) + 2;
        break;
    case dxotUserDefined:
        // These come from the setters; when the mesh is not indexed the vertex count below is
        // still replaced by three per triangle.
        triangles = Num_Triangles;
        vertices = Num_Vertices;
        break;
    }
    // Segments are at most 2^31 - 1, so every product above fits 64 bits;
    // only the narrowing to the 32-bit counts can fail.
    if (!Is_Indexed) vertices = 3 * triangles;
    Num_Triangles = Range_Cast<int32_t>(triangles);
    Num_Vertices = Range_Cast<int32_t>(vertices);
    Num_Indices = Range_Cast<int32_t>(3 * triangles);
}

void TXDirectObject::Put_Vertex(const TD3DVertex& Vertex) {
    // A builder asking for more vertices than Compute_Counts sized raises here instead of growing
    // the array.
    if (Next_Vertex >= Vertices.size()) throw ERange_Error();
    Vertices[Next_Vertex++] = Vertex;
}

void TXDirectObject::Put_Index(int64_t Value) {
    if (Next_Index >= Indices.size()) throw ERange_Error();
    // Range_Cast refuses a value above 65535, a second guard beside the Max_Indexed_Vertices
    // check.
    Indices[Next_Index++] = Range_Cast<uint16_t>(Value);
}

void TXDirectObject::Construct(TXDirectX* Manager) {
    // DX is stored before anything can throw, so a later Rebuild reuses this manager even after a
    // failed build.
    DX = Manager;
    Stop();
    // The handler runs before the counts are computed, so the counts reflect whatever properties
    // it leaves.
    if (OnBeforeConstruct) OnBeforeConstruct(*this);
    Compute_Counts();
    if (Manager == nullptr) return;

    // User-defined counts are already capped at 65535 by their setters, so only built shapes are
    // checked here.
    if (Is_Indexed && Object_Type != dxotUserDefined && Num_Vertices > Max_Indexed_Vertices) throw ERange_Error();
    Vertices.assign(static_cast<size_t>(Num_Vertices), TD3DVertex{});
    Indices.clear();
    // Clearing first means an unindexed build leaves no indices from a previous build.
    if (Is_Indexed) Indices.assign(static_cast<size_t>(Num_Indices), 0);
    Next_Vertex = 0;
    Next_Index = 0;

    // Each plane sits at Position ± Size on its fixed axis with its normal pointing the same way,
    // and the two planes of each pair have opposite Order, so they are wound in opposite
    // directions.
    static constexpr TPlane XY{0, 1, 2, -1, {0, 0, -1}, true, 1};
    static constexpr TPlane XY2{0, 1, 2, 1, {0, 0, 1}, true, 2};
    static constexpr TPlane ZY{2, 1, 0, -1, {-1, 0, 0}, false, 2};
    static constexpr TPlane ZY2{2, 1, 0, 1, {1, 0, 0}, true, 1};
    static constexpr TPlane XZ{0, 2, 1, -1, {0, -1, 0}, false, 2};
    static constexpr TPlane XZ2{0, 2, 1, 1, {0, 1, 0}, true, 1};
    switch (Object_Type) {
    case dxotCube:
        // The faces are written one after another, so each plane's indices are offset by the
        // vertices written before it.
        for (const TPlane* plane : {&XY, &XY2, &ZY, &ZY2, &XZ, &XZ2}) Build_Plane(*plane);
        break;
    case dxotPlaneXY: Build_Plane(XY); break;
    case dxotPlaneXY2: Build_Plane(XY2); break;
    case dxotPlaneZY: Build_Plane(ZY); break;
    case dxotPlaneZY2: Build_Plane(ZY2); break;
    case dxotPlaneXZ: Build_Plane(XZ); break;
    case dxotPlaneXZ2: Build_Plane(XZ2); break;
    case dxotEllipse:
    case dxotTube: Build_Ring(); break;
    case dxotUserDefined:
        if (OnSetData) OnSetData(*this);
        break;
    }
    // Normals are flipped after the build and before OnCalcPoint, so the callback sees the final
    // normals; for a user-defined mesh this flips what OnSetData wrote.
    if (Negative_Normal)
        for (TD3DVertex& v : Vertices) {
            v.NX = -v.NX;
            v.NY = -v.NY;
            v.NZ = -v.NZ;
        }
    if (OnCalcPoint)
        for (TD3DVertex& v : Vertices) OnCalcPoint(*this, v);
    // Is_Active is set before OnAfterConstruct so the handler sees an active object; a throw
    // anywhere above leaves it inactive from Stop.
    Is_Active = true;
    if (OnAfterConstruct) OnAfterConstruct(*this);
}

void TXDirectObject::Build_Plane(const TPlane& Plane) {
    // Only the XZ planes (fixed axis y) set the cell sizes, the rounded width of one cell: Size 1
    // over 2 segments gives 1. For a cube both XZ planes write the same values.
    if (Plane.Fixed == 1) {
        Cell_Size_X = Checked_Round<int32_t>(2.0 * Size[0] / Segments[0]);
        Cell_Size_Z = Checked_Round<int32_t>(2.0 * Size[2] / Segments[2]);
    }
    // Indices inside the grid are relative, so this offset puts them after the planes built
    // earlier.
    const int64_t start = static_cast<int64_t>(Next_Vertex);
    const int32_t sa = Segments[Plane.A], sb = Segments[Plane.B];
    // Steps span the full extent from Position − Size to Position + Size: Size 1 with 2 segments
    // gives da = 1 and coordinates −1, 0 and 1 about the position.
    const auto da = static_cast<float>(2.0 * Size[Plane.A] / sa);
    const auto db = static_cast<float>(2.0 * Size[Plane.B] / sb);
    const auto ta = static_cast<float>(static_cast<double>(Texture_Factor) / sa);
    const auto tb = static_cast<float>(static_cast<double>(Texture_Factor) / sb);
    const auto fixed = static_cast<float>(static_cast<double>(Position[Plane.Fixed]) + Plane.Sign * Size[Plane.Fixed]);
    // Points per grid row; grid point (i, j) has number row × j + i, the order in which the
    // indexed loop writes them.
    const int64_t row = static_cast<int64_t>(sa) + 1;
    auto grid = [&](int64_t i, int64_t j) {
        TD3DVertex v;
        float* p = &v.X;
        p[Plane.A] = static_cast<float>(static_cast<double>(Position[Plane.A]) - Size[Plane.A] + i * static_cast<double>(da));
        p[Plane.B] = static_cast<float>(static_cast<double>(Position[Plane.B]) - Size[Plane.B] + j * static_cast<double>(db));
        p[Plane.Fixed] = fixed;
        v.NX = Plane.Normal[0];
        v.NY = Plane.Normal[1];
        v.NZ = Plane.Normal[2];
        // On Tu_Down planes TU falls from Texture_Factor to 0 across i, otherwise it rises from 0;
        // TV always rises with j.
        v.TU = Plane.Tu_Down ? static_cast<float>(Texture_Factor - i * static_cast<double>(ta))
                             : static_cast<float>(i * static_cast<double>(ta));
        v.TV = static_cast<float>(j * static_cast<double>(tb));
        return v;
    };
    // Indexed: each of the (sa + 1)(sb + 1) grid points is written once, j outer, i inner.
    if (Is_Indexed)
        for (int64_t j = 0; j <= sb; ++j)
            for (int64_t i = 0; i <= sa; ++i) Put_Vertex(grid(i, j));
    for (int64_t i = 0; i < sa; ++i)
        for (int64_t j = 0; j < sb; ++j) {
            // p, q, r and t are the corners (i, j), (i+1, j), (i+1, j+1) and (i, j+1); with sa =
            // 1, row is 2 and the first cell gives 0, 1, 3, 2.
            const int64_t p = row * j + i, q = row * j + i + 1, r = row * (j + 1) + i + 1, t = row * (j + 1) + i;
            const int64_t order1[6] = {p, r, q, p, t, r};
            const int64_t order2[6] = {p, q, r, p, r, t};
            // Each cell gives two triangles that share the diagonal p–r.
            for (const int64_t entry : Plane.Order == 1 ? order1 : order2) {
                if (Is_Indexed)
                    Put_Index(start + entry);
                else
                    Put_Vertex(grid(entry % row, entry / row));
            }
        }
}

void TXDirectObject::Build_Ring() {
    // Range_Cast raises above 65535 sides or rings.
    const int64_t sides = Range_Cast<uint16_t>(Segments[0]);
    const int64_t rings = Range_Cast<uint16_t>(Segments[2]);
    const int64_t start = static_cast<int64_t>(Next_Vertex);
    const int64_t count = (sides + 1) * (rings + 1) + 2;
    // Vertex 0 is the top pole and the last is the bottom pole; ring r, side s sits at 1 + r ×
    // (sides + 1) + s, the numbering the triangles below use.
    std::vector<TD3DVertex> work(static_cast<size_t>(count));
    const double pi = std::numbers::pi;
    work.front() = {Position[0], Position[1], static_cast<float>(static_cast<double>(Position[2]) + Size[2]), 0, 0, 1,
                    0, 0};
    work.back() = {Position[0], Position[1], static_cast<float>(static_cast<double>(Position[2]) - Size[2]),
                   0,           0,           -1,
                   0,           Texture_Factor};
    // Rings take the angles d_ring to (rings + 1) × d_ring, all strictly between the poles at 0
    // and π: with rings = 1, d_ring is π/3 and the rings lie at 60° and 120°.
    const auto d_ring = static_cast<float>(pi / static_cast<double>(rings + 2));
    const auto d_angle = static_cast<float>(2 * pi / static_cast<double>(sides));
    float ring_angle = d_ring;
    const bool tube = Object_Type == dxotTube;
    for (int64_t r = 0; r <= rings; ++r) {
        const auto tv = static_cast<float>(static_cast<double>(Texture_Factor) * ring_angle / pi);
        // An ellipsoid narrows toward the poles as sin and places each ring at height cos; a tube
        // keeps radius 1 and spaces heights evenly from 1 at r = 0 to −1 at r = rings.
        const float radius = tube ? 1.0f : static_cast<float>(std::sin(static_cast<double>(ring_angle)));
        const float h = tube ? static_cast<float>((1.0 - static_cast<double>(r) / static_cast<double>(rings)) * 2 - 1)
                             : static_cast<float>(std::cos(static_cast<double>(ring_angle)));
        float side_angle = 0;
        // s runs to sides inclusive, so the last vertex repeats the first position at 2π with TU 0
        // instead of Texture_Factor, and the texture wraps without a jump.
        for (int64_t s = 0; s <= sides; ++s) {
            const auto sx = static_cast<float>(std::sin(static_cast<double>(side_angle)) * radius);
            // At side angle 0 the point lies on −y; the normal set below is this unscaled point
            // with height h.
            const auto sy = static_cast<float>(-std::cos(static_cast<double>(side_angle)) * radius);
            TD3DVertex& v = work[static_cast<size_t>(1 + r * (sides + 1) + s)];
            v.X = static_cast<float>(Position[0] + static_cast<double>(Size[0]) * sx);
            v.Y = static_cast<float>(Position[1] + static_cast<double>(Size[1]) * sy);
            v.Z = static_cast<float>(Position[2] + static_cast<double>(Size[2]) * h);
            v.NX = sx;
            v.NY = sy;
            v.NZ = h;
            v.TU = static_cast<float>((1.0 - static_cast<double>(s) / static_cast<double>(sides)) * Texture_Factor);
            v.TV = tv;
            side_angle += d_angle;
        }
        ring_angle += d_ring;
    }
    if (Is_Indexed)
        for (const TD3DVertex& v : work) Put_Vertex(v);
    auto triangle = [&](int64_t a, int64_t b, int64_t c) {
        for (const int64_t entry : {a, b, c}) {
            if (Is_Indexed)
                Put_Index(start + entry);
            else
                Put_Vertex(work[static_cast<size_t>(entry)]);
        }
    };
    // Top fan: the pole with each pair of neighbouring vertices of the first ring.
    for (int64_t s = 0; s < sides; ++s) triangle(0, s + 1, s + 2);
    int64_t b = 1;
    for (int64_t r = 0; r < rings; ++r) {
        for (int64_t s = 0; s < sides; ++s) {
            // Each side of a band is the quad between ring r and ring r + 1, split into two
            // triangles; b is the first vertex of ring r.
            triangle(b + s, b + s + sides + 1, b + s + sides + 2);
            triangle(b + s, b + s + sides + 2, b + s + 1);
        }
        b += sides + 1;
    }
    const int64_t last = count - 1;
    // Bottom fan: last − 1 is the final ring's seam vertex, so last − 1 − s and last − 2 − s walk
    // that ring backward.
    for (int64_t s = 0; s < sides; ++s) triangle(last, last - 1 - s, last - 2 - s);
}
