/*
 * Checks a mesh generator that turns a type, per-axis segment counts, position, half-size and
 * texture factor into triangle, vertex and index counts and, once constructed, into its Vertices
 * and Indices arrays. Counts follow every setter even with no manager, while the arrays are filled
 * only by Construct, which the fixture calls with a manager that is never started. After that, a
 * setter that changes a value reconstructs at once unless auto-rebuild is off and the mesh is not
 * designing. Events let the owner watch a build, change each point or fill a user-defined mesh,
 * and counts that overflow their width raise ERange_Error.
 */
#include "core/errors/Errors.h"
#include "media/models/XDirectObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
using enum TXDirectObjectType;

// A mesh owned by a form, built with a manager that was never started (the
// mesh needs nothing of it but its presence).
struct TMesh_Fixture {
    // Form is declared first, so it exists when the manager and the mesh are constructed with its
    // address, and it is destroyed after both.
    TComponent_Owner Form;
    TXDirectX DX{&Form};
    TXDirectObject Mesh{&Form};
    // Passing the manager marks the mesh active and fills its arrays; later setters reuse the
    // stored manager.
    void Build() { Mesh.Construct(&DX); }
};

// EXPECT_FLOAT_EQ allows a few units in the last place, so values reached through sin, cos or
// scaling still match the literals.
void Expect_Vertex(const TD3DVertex& V, float X, float Y, float Z, float NX, float NY, float NZ, float TU, float TV) {
    EXPECT_FLOAT_EQ(V.X, X);
    EXPECT_FLOAT_EQ(V.Y, Y);
    EXPECT_FLOAT_EQ(V.Z, Z);
    EXPECT_FLOAT_EQ(V.NX, NX);
    EXPECT_FLOAT_EQ(V.NY, NY);
    EXPECT_FLOAT_EQ(V.NZ, NZ);
    EXPECT_FLOAT_EQ(V.TU, TU);
    EXPECT_FLOAT_EQ(V.TV, TV);
}

// The comparison is exact: each vertex of an unindexed mesh should hold the very values of the
// indexed vertex that its index names, not merely close ones.
bool Same_Vertex(const TD3DVertex& A, const TD3DVertex& B) {
    return A.X == B.X && A.Y == B.Y && A.Z == B.Z && A.NX == B.NX && A.NY == B.NY && A.NZ == B.NZ && A.TU == B.TU &&
           A.TV == B.TV;
}
} // namespace

TEST(XDirectObject, Counts_Follow_The_Type_And_Segments) {
    // Worked rows: a 2 x 3 x 4 cube has face grids of 6, 8 and 12 cells, with two triangles per
    // cell on two faces each, hence 4 * (6 + 8 + 12); indexed, each face keeps its own corners, 3
    // * 4, 3 * 5 and 4 * 5, twice. A plane uses only the segment counts of its own two axes, so 3
    // x 2 cells give 12 triangles and 4 x 3 = 12 corners, or 36 vertices unindexed.
    const struct {
        TXDirectObjectType Type;
        int32_t SX, SY, SZ;
        bool Indexed;
        int32_t Triangles, Vertices;
    } cases[] = {
        {dxotCube, 1, 1, 1, false, 12, 36},
        {dxotCube, 1, 1, 1, true, 12, 24},
        {dxotCube, 2, 3, 4, true, 4 * (6 + 8 + 12), 2 * (12 + 15 + 20)},
        {dxotPlaneXY, 3, 2, 9, true, 12, 12},
        {dxotPlaneXY2, 3, 2, 9, false, 12, 36},
        {dxotPlaneXZ, 3, 9, 2, true, 12, 12},
        {dxotPlaneXZ2, 3, 9, 2, true, 12, 12},
        {dxotPlaneZY, 9, 2, 3, true, 12, 12},
        {dxotPlaneZY2, 9, 2, 3, true, 12, 12},
        {dxotEllipse, 4, 7, 1, true, 16, 12},
        {dxotTube, 4, 7, 2, true, 24, 17},
        {dxotTube, 4, 7, 2, false, 24, 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        TMesh_Fixture f;
        f.Mesh.SetObjectType(c.Type);
        f.Mesh.SetSegmentsX(c.SX);
        f.Mesh.SetSegmentsY(c.SY);
        f.Mesh.SetSegmentsZ(c.SZ);
        f.Mesh.SetIndexed(c.Indexed);
        EXPECT_EQ(f.Mesh.NumTriangles(), c.Triangles);
        EXPECT_EQ(f.Mesh.NumVertices(), c.Vertices);
        EXPECT_EQ(f.Mesh.NumIndices(), 3 * c.Triangles);
        EXPECT_FALSE(f.Mesh.Active());
        EXPECT_TRUE(f.Mesh.Vertices.empty()); // no manager: counts only

        f.Build();
        EXPECT_TRUE(f.Mesh.Active());
        ASSERT_EQ(f.Mesh.Vertices.size(), static_cast<size_t>(c.Vertices));
        // An unindexed mesh has no Indices, so the scan below checks nothing and only indexed
        // meshes must use every vertex.
        ASSERT_EQ(f.Mesh.Indices.size(), c.Indexed ? static_cast<size_t>(3 * c.Triangles) : 0u);
        // Every vertex is used and no index points outside the vertices.
        std::vector<bool> used(f.Mesh.Vertices.size());
        for (const uint16_t i : f.Mesh.Indices) {
            ASSERT_LT(i, used.size());
            used[i] = true;
        }
        if (c.Indexed) {
            EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
        }
    }
}

TEST(XDirectObject, A_Mesh_Without_Indices_Is_The_Indexed_Mesh_Expanded) {
    for (const auto type : {dxotCube, dxotPlaneZY, dxotPlaneXZ2, dxotEllipse, dxotTube}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Both meshes get the same shifted position, stretched z and texture factor, so the
        // comparison covers transformed vertices and not only the unit shape.
        TMesh_Fixture indexed, plain;
        for (TMesh_Fixture* f : {&indexed, &plain}) {
            f->Mesh.SetObjectType(type);
            f->Mesh.SetSegmentsX(3);
            f->Mesh.SetSegmentsY(2);
            f->Mesh.SetSegmentsZ(4);
            f->Mesh.SetPositionX(5);
            f->Mesh.SetSizeZ(2.5f);
            f->Mesh.SetTextureFactor(2);
        }
        indexed.Mesh.SetIndexed(true);
        indexed.Build();
        plain.Build();
        ASSERT_EQ(plain.Mesh.Vertices.size(), indexed.Mesh.Indices.size());
        for (size_t k = 0; k < plain.Mesh.Vertices.size(); ++k)
            ASSERT_TRUE(Same_Vertex(plain.Mesh.Vertices[k], indexed.Mesh.Vertices[indexed.Mesh.Indices[k]])) << k;
    }
}

TEST(XDirectObject, The_Two_XY_Planes_Face_Away_From_Each_Other) {
    TMesh_Fixture f;
    f.Mesh.SetObjectType(dxotPlaneXY);
    f.Mesh.SetIndexed(true);
    f.Build();
    // With default position and size the plane spans -1 to 1 on x and y at z = -1, faces -z, and
    // has one cell, so 4 corners; TU runs from 1 at x = -1 to 0 at x = 1.
    ASSERT_EQ(f.Mesh.Vertices.size(), 4u);
    Expect_Vertex(f.Mesh.Vertices[0], -1, -1, -1, 0, 0, -1, 1, 0);
    Expect_Vertex(f.Mesh.Vertices[1], 1, -1, -1, 0, 0, -1, 0, 0);
    Expect_Vertex(f.Mesh.Vertices[2], -1, 1, -1, 0, 0, -1, 1, 1);
    Expect_Vertex(f.Mesh.Vertices[3], 1, 1, -1, 0, 0, -1, 0, 1);
    EXPECT_EQ(f.Mesh.Indices, (std::vector<uint16_t>{0, 3, 1, 0, 2, 3}));

    f.Mesh.SetObjectType(dxotPlaneXY2); // rebuilt at once with the stored manager
    EXPECT_TRUE(f.Mesh.Active());
    Expect_Vertex(f.Mesh.Vertices[3], 1, 1, 1, 0, 0, 1, 0, 1);
    // XY2 lies at z = +1 with normal +z and lists each triangle's corners in the opposite winding
    // order (0, 3, 1 became 0, 1, 3), matching its opposite normal.
    EXPECT_EQ(f.Mesh.Indices, (std::vector<uint16_t>{0, 1, 3, 0, 3, 2}));
}

TEST(XDirectObject, Planes_Of_The_Other_Axes_Sit_On_Their_Side_Of_The_Box) {
    // Position (1, 2, 3), half-extents (4, 5, 6), two segments on each axis.
    const struct {
        TXDirectObjectType Type;
        float First[3], Normal[3];
        float First_Tu;
    } cases[] = {
        {dxotPlaneZY, {-3, -3, -3}, {-1, 0, 0}, 0}, {dxotPlaneZY2, {5, -3, -3}, {1, 0, 0}, 1},
        {dxotPlaneXZ, {-3, -3, -3}, {0, -1, 0}, 0}, {dxotPlaneXZ2, {-3, 7, -3}, {0, 1, 0}, 1},
    };
    // Worked numbers: ZY sits at x = 1 - 4 = -3 and ZY2 at 1 + 4 = 5, the XZ planes at y = 2 - 5 =
    // -3 and 2 + 5 = 7; the first corner takes the low end of the other axes (x = 1 - 4, y = 2 -
    // 5, z = 3 - 6), all -3. The second plane of each pair starts at TU 1, mirroring the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        TMesh_Fixture f;
        // Keeps the setters below from reconstructing one by one; Build then constructs once with
        // all of them.
        f.Mesh.SetAutoRebuild(false);
        f.Mesh.SetObjectType(c.Type);
        f.Mesh.SetPositionX(1);
        f.Mesh.SetPositionY(2);
        f.Mesh.SetPositionZ(3);
        f.Mesh.SetSizeX(4);
        f.Mesh.SetSizeY(5);
        f.Mesh.SetSizeZ(6);
        for (auto set : {&TXDirectObject::SetSegmentsX, &TXDirectObject::SetSegmentsY, &TXDirectObject::SetSegmentsZ})
            (f.Mesh.*set)(2);
        f.Mesh.SetIndexed(true);
        f.Build();
        // Two segments on each of the plane's axes give a 3 x 3 grid of shared corners.
        ASSERT_EQ(f.Mesh.Vertices.size(), 9u);
        const TD3DVertex& v = f.Mesh.Vertices[0];
        Expect_Vertex(v, c.First[0], c.First[1], c.First[2], c.Normal[0], c.Normal[1], c.Normal[2], c.First_Tu, 0);
        // The opposite corner of the grid, at the other end of both axes.
        const TD3DVertex& w = f.Mesh.Vertices[8];
        EXPECT_FLOAT_EQ(w.TV, 1);
        EXPECT_FLOAT_EQ(w.TU, 1 - c.First_Tu);
        if (c.Type == dxotPlaneXZ || c.Type == dxotPlaneXZ2) {
            // A cell spans the full width over the segments: 2 * 4 / 2 = 4 on x and 2 * 6 / 2 = 6
            // on z.
            EXPECT_EQ(f.Mesh.CellSizeX(), 4);
            EXPECT_EQ(f.Mesh.CellSizeZ(), 6);
        }
    }
}

TEST(XDirectObject, The_Ellipse_Starts_At_Its_Top_Pole_And_The_Tube_Has_Flat_Rings) {
    TMesh_Fixture e;
    e.Mesh.SetAutoRebuild(false);
    e.Mesh.SetObjectType(dxotEllipse);
    e.Mesh.SetSegmentsX(4);
    e.Mesh.SetPositionZ(10);
    e.Mesh.SetSizeZ(2);
    e.Mesh.SetIndexed(true);
    e.Build();
    // Four sides give two pole vertices and two rings of five entries, 1 + 10 + 1 = 12 vertices,
    // and 4 + 8 + 4 = 16 triangles from two pole fans and one band between the rings.
    ASSERT_EQ(e.Mesh.Vertices.size(), 12u);
    EXPECT_EQ(e.Mesh.NumTriangles(), 16);
    // The poles lie at z = 10 plus and minus SizeZ, 12 and 8, with normals straight up and down.
    Expect_Vertex(e.Mesh.Vertices[0], 0, 0, 12, 0, 0, 1, 0, 0);
    Expect_Vertex(e.Mesh.Vertices[11], 0, 0, 8, 0, 0, -1, 0, 1);
    // The position's z is scaled by SizeZ = 2, but the normal keeps the unscaled cos(a) as its z.
    const double a = std::numbers::pi / 3;
    // The first entry of the first ring: side angle 0, so straight down y.
    Expect_Vertex(e.Mesh.Vertices[1], 0, static_cast<float>(-std::sin(a)), static_cast<float>(10 + 2 * std::cos(a)), 0,
                  static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a)), 1, 1.0f / 3);
    // The first triangle fans from the top pole 0 into the first ring, the last from the bottom
    // pole 11 into the second ring, entries 6 to 10.
    EXPECT_EQ(std::vector<uint16_t>(e.Mesh.Indices.begin(), e.Mesh.Indices.begin() + 3),
              (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_EQ(std::vector<uint16_t>(e.Mesh.Indices.end() - 3, e.Mesh.Indices.end()),
              (std::vector<uint16_t>{11, 7, 6}));

    TMesh_Fixture t;
    t.Mesh.SetAutoRebuild(false);
    t.Mesh.SetObjectType(dxotTube);
    t.Mesh.SetSegmentsX(4);
    t.Mesh.SetSegmentsZ(2);
    t.Mesh.SetIndexed(true);
    t.Build();
    // Default size 1 and SegmentsZ 2 give three rings at z = 1, 0 and -1, each of five entries
    // after vertex 0, with TV (r + 1) / 4 and radius 1.
    const float heights[] = {1, 0, -1}, tvs[] = {0.25f, 0.5f, 0.75f};
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s <= 4; ++s) {
            const TD3DVertex& v = t.Mesh.Vertices[static_cast<size_t>(1 + r * 5 + s)];
            EXPECT_FLOAT_EQ(v.Z, heights[r]);
            EXPECT_FLOAT_EQ(v.NZ, heights[r]); // normals are not rescaled on the tube
            EXPECT_FLOAT_EQ(v.TV, tvs[r]);
            EXPECT_NEAR(std::hypot(v.X, v.Y), 1, 1e-6);
        }
}

TEST(XDirectObject, Setters_Clamp_And_Rebuild_Only_On_A_Change) {
    TMesh_Fixture f;
    int builds = 0;
    // Counts constructions, which run on a changed value even before any manager is given.
    f.Mesh.OnBeforeConstruct = [&](TXDirectObject&) { ++builds; };
    f.Mesh.SetSegmentsX(0);
    EXPECT_EQ(f.Mesh.SegmentsX(), 1);
    EXPECT_EQ(builds, 0); // 0 is stored as 1, which it already was
    f.Mesh.SetSegmentsY(-5);
    EXPECT_EQ(f.Mesh.SegmentsY(), 1);
    // Sizes clamp at 0; the change from the default to 0 is the first that reconstructs, and a
    // second negative size stores 0 again and reconstructs nothing.
    f.Mesh.SetSizeY(-2);
    EXPECT_EQ(f.Mesh.SizeY(), 0);
    EXPECT_EQ(builds, 1);
    f.Mesh.SetSizeY(-7);
    EXPECT_EQ(builds, 1);
    f.Mesh.SetSegmentsZ(3);
    EXPECT_EQ(builds, 2);
    // Cube counts after SegmentsZ = 3: 4 * (1 * 1 + 1 * 3 + 1 * 3) = 28.
    EXPECT_EQ(f.Mesh.NumTriangles(), 4 * (1 + 3 + 3));

    f.Mesh.SetAutoRebuild(false);
    f.Mesh.SetSegmentsZ(1);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(f.Mesh.NumTriangles(), 28); // counts are those of the last build
    // Designing forces reconstruction even with auto-rebuild off; with SegmentsZ now 1 that gives
    // 4 * (2 * 1 + 2 * 1 + 1 * 1) = 20.
    f.Mesh.Designing = true;
    f.Mesh.SetSegmentsX(2);
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(f.Mesh.NumTriangles(), 4 * (2 + 2 + 1));
}

TEST(XDirectObject, Triangle_And_Vertex_Counts_Are_Set_Only_On_A_User_Defined_Mesh) {
    TMesh_Fixture f;
    f.Mesh.SetNumTriangles(5);
    f.Mesh.SetNumVertices(7);
    EXPECT_EQ(f.Mesh.NumTriangles(), 12); // ignored on a cube
    EXPECT_EQ(f.Mesh.NumVertices(), 36);

    f.Mesh.SetObjectType(dxotUserDefined);
    f.Mesh.SetIndexed(true);
    // Indices are 16-bit: 21846 * 3 = 65538 is over 65535 and refused, while 21845 * 3 = 65535
    // fits; 0 and negatives are refused too, leaving the cube's 12.
    for (const int32_t refused : {0, -1, 30000, 21846}) f.Mesh.SetNumTriangles(refused);
    EXPECT_EQ(f.Mesh.NumTriangles(), 12);
    f.Mesh.SetNumTriangles(21845);
    EXPECT_EQ(f.Mesh.NumIndices(), 65535);
    // Both refused values leave the count at the cube's 36.
    for (const int32_t refused : {0, 65536}) f.Mesh.SetNumVertices(refused);
    EXPECT_EQ(f.Mesh.NumVertices(), 36);
    f.Mesh.SetNumVertices(4);
    f.Mesh.SetNumTriangles(2);
    // The index count does not take its own value; it stays three per triangle, 6.
    f.Mesh.SetNumIndices(99);
    EXPECT_EQ(f.Mesh.NumIndices(), 6);

    // Without OnSetData the arrays stay zeroed; with it the owner fills them.
    f.Build();
    ASSERT_EQ(f.Mesh.Vertices.size(), 4u);
    EXPECT_EQ(f.Mesh.Indices, std::vector<uint16_t>(6, 0));
    // OnSetData runs during Build after the arrays are sized, so it may write into them or replace
    // Indices outright.
    f.Mesh.OnSetData = [](TXDirectObject& M) {
        M.Vertices[3].X = 9;
        M.Indices = {0, 1, 2, 0, 2, 3};
    };
    f.Build();
    EXPECT_EQ(f.Mesh.Vertices[3].X, 9);
    EXPECT_EQ(f.Mesh.Indices[5], 3);

    f.Mesh.SetIndexed(false); // without indices the vertex count follows the triangles
    EXPECT_EQ(f.Mesh.NumVertices(), 6);
}

TEST(XDirectObject, The_Point_Event_Sees_Negated_Normals_And_Stop_Keeps_The_Indices) {
    TMesh_Fixture f;
    f.Mesh.SetNegativeNormal(true);
    f.Mesh.SetIndexed(true);
    std::vector<float> seen;
    int after = 0;
    f.Mesh.OnCalcPoint = [&](TXDirectObject&, TD3DVertex& V) {
        seen.push_back(V.NZ);
        V.TU = 5;
    };
    f.Mesh.OnAfterConstruct = [&](TXDirectObject& M) {
        ++after;
        EXPECT_TRUE(M.Active());
    };
    f.Build();
    // 24 = 6 faces * 4 corners of the indexed default cube; the event sees each point after its
    // normal was negated, and its edits stay in the mesh.
    ASSERT_EQ(seen.size(), 24u);
    EXPECT_EQ(seen[0], 1);  // the XY plane's normal (0, 0, -1), negated
    EXPECT_EQ(seen[4], -1); // the XY2 plane's
    EXPECT_EQ(f.Mesh.Vertices[0].TU, 5);
    EXPECT_EQ(after, 1);

    // The mesh is listed on its form, so the manager's StopAll reaches it.
    f.DX.Stage = Stage_Started;
    f.DX.StopAll();
    EXPECT_FALSE(f.Mesh.Active());
    EXPECT_TRUE(f.Mesh.Vertices.empty());
    EXPECT_EQ(f.Mesh.Indices.size(), 36u);
}

TEST(XDirectObject, Counts_And_Indices_Beyond_Their_Width_Raise_The_Range_Error) {
    {
        TMesh_Fixture f; // 4 x 3 x 2^60 triangles would wrap a 32-bit count
        EXPECT_THROW(f.Mesh.SetSegmentsX(1 << 30), ERange_Error);
    }
    {
        TMesh_Fixture f; // 2^31 triangles
        f.Mesh.SetObjectType(dxotPlaneXY);
        // 32768 * 32768 cells * 2 triangles = 2^31, one past the largest int32_t, so the second
        // setter throws.
        f.Mesh.SetSegmentsX(32768);
        EXPECT_THROW(f.Mesh.SetSegmentsY(32768), ERange_Error);
    }
    {
        TMesh_Fixture f; // 256 x 257 vertices cannot be indexed in 16 bits
        f.Mesh.SetObjectType(dxotPlaneXY);
        f.Mesh.SetIndexed(true);
        // 255 x 255 cells give 256 * 256 = 65536 vertices, indices 0 to 65535, the largest grid
        // that still fits.
        f.Mesh.SetSegmentsX(255);
        f.Mesh.SetSegmentsY(255);
        f.Build();
        EXPECT_EQ(f.Mesh.Vertices.size(), 65536u);
        EXPECT_THROW(f.Mesh.SetSegmentsY(256), ERange_Error);
    }
    {
        TMesh_Fixture f; // a ring of more than 65535 sides
        f.Mesh.SetObjectType(dxotTube);
        f.Build();
        EXPECT_THROW(f.Mesh.SetSegmentsX(65536), ERange_Error);
    }
    {
        TMesh_Fixture f; // a cell size beyond 32 bits
        f.Mesh.SetObjectType(dxotPlaneXZ);
        f.Build();
        EXPECT_THROW(f.Mesh.SetSizeX(3e9f), ERange_Error);
    }
}
