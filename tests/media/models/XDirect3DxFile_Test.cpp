/*
 * Tests TXDirect3DxFile, which reads text X model files into a tree of TCD3DFileObject nodes.
 * Their meshes hold vertices, 16-bit triangle indices grouped by material, per-material index
 * counts and materials. Ship_Model is the base text; most variant and error cases change one
 * fragment of it with Replace. TLoader_Fixture loads from a registered resource with no manager
 * and no textures. TStarted_Fixture runs on a started manager, so Start, texture creation and
 * StopAll can be checked. Results are read from the returned device result, Root, Load_Error and
 * raised exceptions.
 */
#include "Image_Fixtures.h"
#include "Started_Manager.h"
#include "core/errors/Errors.h"
#include "media/manager/Module_Resources.h"
#include "media/models/XDirect3DxFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// A frame with a transform, a child frame and a mesh whose quad and two
// triangles alternate between two materials (one given by reference, with
// a texture), then a mesh of its own at the top.
const std::string Ship_Model = R"(xof 0302txt 0032
// The game's templates are known to the loader; a declaration is skipped.
template Mesh {
 <3D82AB44-62DA-11cf-AB39-0020AF71E433>
 DWORD nVertices;
 array Vector vertices[nVertices];
 [...]
}
Header { 1; 0; 1; }
Material Red {
 1.0;0.0;0.0;0.5;;
 8.0;
 0.1;0.2;0.3;;
 0.0;0.0;0.0;;
 TextureFilename { "hull.bmp"; }
}
Frame Ship {
  FrameTransformMatrix { 1,2,3,4, 5,6,7,8, 9,10,11,12, 13,14,15,16;; }
  Frame Turret { }
  Mesh Hull {
    4; -1;-1;0;, 1;-1;0;, 1;1;0;, -1;1;0;;
    3; 4;0,1,2,3;, 3;0,2,3;, 3;1,2,3;;
    MeshMaterialList { 2; 3; 1, 0, 1;; {Red} Material Blue { 0;0;1;1;; 2; 0;0;0;; 0;0;0;; } }
    MeshNormals { 4; 0;0;1;, 0;0;1;, 0;0;1;, 0;0;1;; 1; 3;0,1,2;; }
    MeshTextureCoords { 4; 0.0;0.0;, 1.0;0.0;, 1.0;1.0;, 0.0;1.0;; }
  }
}
# A mesh without materials or normals: one triangle facing -z, and one
# whose corners coincide.
Mesh Loose { 6; 0;0;0;, 0;1;0;, 1;0;0;, 2;2;2;, 2;2;2;, 2;2;2;; 2; 3;0,1,2;, 3;3,4,5;; }
)";

// A loader that makes no textures and has no manager.
struct TLoader_Fixture {
    // Turning AutoLoadResources off keeps LoadXFile from making textures, which would need a
    // manager.
    TLoader_Fixture() { XFile.AutoLoadResources = false; }
    // Every loader test registers a Model resource, and the registry is not per fixture, so it is
    // emptied here.
    ~TLoader_Fixture() { Clear_Resources(); }
    // Registers the text as the XFILE resource Model and loads Model.x with true; the sample-model
    // test instead passes false with a path in the game folder.
    TDevice_Result Load(const std::string& Text) {
        Register_Resource("XFILE", "Model", Text);
        return XFile.LoadXFile("Model.x", true);
    }
    TComponent_Owner Form;
    TXDirect3DxFile XFile{&Form};
};

// Changes only the first occurrence and fails the test if From is absent, so a mistyped fragment
// cannot silently leave the model unchanged.
std::string Replace(std::string Text, const std::string& From, const std::string& To) {
    const size_t at = Text.find(From);
    EXPECT_NE(at, std::string::npos) << From;
    if (at != std::string::npos) Text.replace(at, From.size(), To);
    return Text;
}

void Expect_Normal(const TD3D_Vertex& V, float X, float Y, float Z) {
    EXPECT_FLOAT_EQ(V.NX, X);
    EXPECT_FLOAT_EQ(V.NY, Y);
    EXPECT_FLOAT_EQ(V.NZ, Z);
}
} // namespace

TEST(XDirect3DxFile, A_Model_Loads_Into_Frames_And_Meshes_With_Faces_Grouped_By_Material) {
    TLoader_Fixture f;
    ASSERT_EQ(f.Load(Ship_Model), Device_Ok) << f.XFile.Load_Error;
    ASSERT_TRUE(f.XFile.Root);
    const TCD3DFileObject& root = *f.XFile.Root;
    // Top-level objects hang under this made-up root: Ship first, then Loose as its sibling.
    EXPECT_EQ(root.Name, "D3DFile_Root");
    ASSERT_TRUE(root.Child);
    const TCD3DFileObject& ship = *root.Child;
    EXPECT_EQ(ship.Name, "Ship");
    ASSERT_TRUE(ship.Next);
    EXPECT_EQ(ship.Next->Name, "Loose");
    EXPECT_FALSE(ship.Next->Next);
    // The z axis is turned round.
    EXPECT_EQ(ship.Matrix(), (std::array<float, 16>{1, 2, -3, 4, 5, 6, -7, 8, -9, -10, 11, 12, 13, 14, -15, 16}));

    ASSERT_TRUE(ship.Child);
    EXPECT_EQ(ship.Child->Name, "Turret");
    EXPECT_FALSE(ship.Child->Has_Geometry());
    ASSERT_TRUE(ship.Child->Next);
    const TCD3DFileObject& hull = *ship.Child->Next;
    EXPECT_EQ(hull.Name, "Hull");
    EXPECT_TRUE(hull.Has_Geometry());
    EXPECT_EQ(hull.Mesh->Vertex_Count, 4);
    // Twelve indices: the quad gives two triangles and each triangle one, 6 + 3 + 3.
    EXPECT_EQ(hull.Mesh->Index_Count, 12);
    // Material 0 (the second face) first, then material 1: the quad as a fan, then the last face.
    EXPECT_EQ(hull.Mesh->Indices, (std::vector<uint16_t>{0, 2, 3, 0, 1, 2, 0, 2, 3, 1, 2, 3}));
    EXPECT_EQ(hull.Mesh->Material_Count, 2);
    EXPECT_EQ(hull.Mesh->Material_Index_Counts[0], 3);
    // Material 0 gets face 1 only, 3 indices; material 1 gets the quad's 6 and face 2's 3.
    EXPECT_EQ(hull.Mesh->Material_Index_Counts[1], 9);

    // Materials follow list order, so the {Red} reference is index 0 and the inline Blue is 1.
    const TD3D_Material& red = hull.Mesh->Materials[0].Material;
    EXPECT_EQ(red.Diffuse.R, 1);
    EXPECT_EQ(red.Diffuse.A, 0.5f);
    // Ambient takes the diffuse alpha of 0.5; specular alpha is 0.
    EXPECT_EQ(red.Ambient.A, 0.5f);
    EXPECT_EQ(red.Power, 8);
    EXPECT_EQ(red.Specular.B, 0.3f);
    EXPECT_EQ(red.Specular.A, 0);
    EXPECT_EQ(hull.Mesh->Materials[0].Texture_Name, "hull.bmp");
    EXPECT_EQ(hull.Mesh->Materials[1].Material.Diffuse.B, 1);
    EXPECT_EQ(hull.Mesh->Materials[1].Texture_Name, "");
    // Red's diffuse alpha of 0.5 makes the mesh transparent; Loose, with no material, and the
    // overridden materials below are not.
    EXPECT_TRUE(hull.Mesh->Has_Transparency);

    EXPECT_EQ(hull.Mesh->Vertices[2].X, 1);
    EXPECT_EQ(hull.Mesh->Vertices[2].Y, 1);
    EXPECT_EQ(hull.Mesh->Vertices[2].TU, 1);
    EXPECT_EQ(hull.Mesh->Vertices[3].TV, 1);
    Expect_Normal(hull.Mesh->Vertices[1], 0, 0, 1);

    const TCD3DFileObject& loose = *ship.Next;
    EXPECT_EQ(loose.Mesh->Indices, (std::vector<uint16_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(loose.Mesh->Material_Count, 1);
    // No material given: none kept, and material 0 reads as white.
    EXPECT_TRUE(loose.Mesh->Materials.empty());
    EXPECT_EQ(loose.Mesh->Material(0).Material.Diffuse.G, 1);
    EXPECT_EQ(loose.Mesh->Material(0).Material.Ambient.A, 1);
    EXPECT_EQ(loose.Mesh->Material(1).Material.Diffuse.G, 0);
    EXPECT_FALSE(loose.Mesh->Has_Transparency);
    // The first Loose triangle runs (0,0,0), (0,1,0), (1,0,0), and its computed normal comes out
    // as -z.
    for (size_t i = 0; i < 3; ++i) Expect_Normal(loose.Mesh->Vertices[i], 0, 0, -1);
    for (size_t i = 3; i < 6; ++i) Expect_Normal(loose.Mesh->Vertices[i], 0, 0, 1); // only a degenerate triangle
}

TEST(XDirect3DxFile, The_Sample_Models_Load) {
    TLoader_Fixture f;
    // STARHOLD_GAME_DIR must name the game's folder at build time; these models are read from
    // disk, not from resources.
    const std::string folder = std::string(STARHOLD_GAME_DIR) + "/pictures/models/";
    ASSERT_EQ(f.XFile.LoadXFile(folder + "Scout.x", false), Device_Ok) << f.XFile.Load_Error;
    const TCD3DFileObject& scout = *f.XFile.Root->Child;
    EXPECT_EQ(scout.Name, "Scout");
    const TCD3DFileObject& hull = *scout.Child;
    EXPECT_EQ(hull.Name, "Hull");
    // Seven triangles, 12 of whose indices use material 0.
    EXPECT_EQ(hull.Mesh->Index_Count, 7 * 3);
    EXPECT_EQ(hull.Mesh->Material_Index_Counts[0], 12);
    EXPECT_EQ(hull.Mesh->Materials[0].Texture_Name, "Dlg_List.bmp");
    EXPECT_TRUE(hull.Mesh->Has_Transparency);
    const TCD3DFileObject& engine = *hull.Next;
    // Element 14 holds the z of the translation row.
    EXPECT_EQ(engine.Matrix()[14], 1.1f);
    EXPECT_EQ(engine.Child->Mesh->Index_Count, 36);

    ASSERT_EQ(f.XFile.LoadXFile(folder + "Asteroid.x", false), Device_Ok) << f.XFile.Load_Error;
    const TCD3DFileObject& rock = *f.XFile.Root->Child;
    EXPECT_EQ(rock.Mesh->Index_Count, 24);
    EXPECT_EQ(rock.Mesh->Material_Count, 1);
    // Computed normals point away from the rock's middle.
    for (const TD3D_Vertex& v : rock.Mesh->Vertices) EXPECT_GT(v.X * v.NX + v.Y * v.NY + v.Z * v.NZ, 0);
}

TEST(XDirect3DxFile, Variants_Of_Materials_Normals_And_Matrices) {
    {
        TLoader_Fixture f; // one material named: every face goes to it, in file order
        // With one material every face goes into material 0 in file order, whatever its number.
        // The quad's fan 0,1,2 and 0,2,3 comes first, then 0,2,3 and 1,2,3.
        ASSERT_EQ(f.Load(Replace(Ship_Model, "{ 2; 3; 1, 0, 1;;", "{ 1; 3; 1, 0, 1;;")), Device_Ok);
        const TCD3DFileObject& hull = *f.XFile.Root->Child->Child->Next;
        EXPECT_EQ(hull.Mesh->Indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 0, 2, 3, 1, 2, 3}));
        EXPECT_EQ(hull.Mesh->Material_Count, 1);
    }
    {
        TLoader_Fixture f; // a face list shorter than the faces: every face to material 0
        // Two numbers for three faces: the numbers are not used, and all 12 indices go to material
        // 0.
        ASSERT_EQ(f.Load(Replace(Ship_Model, "{ 2; 3; 1, 0, 1;;", "{ 2; 2; 1, 0;;")), Device_Ok);
        EXPECT_EQ(f.XFile.Root->Child->Child->Next->Mesh->Material_Index_Counts[0], 12);
    }
    {
        TLoader_Fixture f; // normals of another count are computed instead
        // Three normals for four vertices are dropped, and the quad's own normal, +z, is computed
        // for every vertex.
        ASSERT_EQ(f.Load(Replace(Ship_Model, "MeshNormals { 4; 0;0;1;, 0;0;1;, 0;0;1;, 0;0;1;;",
                                 "MeshNormals { 3; 1;0;0;, 1;0;0;, 1;0;0;;")),
                  Device_Ok);
        const TCD3DFileObject& hull = *f.XFile.Root->Child->Child->Next;
        for (const TD3D_Vertex& v : hull.Mesh->Vertices) Expect_Normal(v, 0, 0, 1);
    }
    {
        TLoader_Fixture f; // a matrix of fifteen values is ignored; overridden materials
        // override_material_settings replaces each material with white, alpha 1 and power 1, which
        // also clears Has_Transparency.
        f.XFile.override_material_settings = true;
        // Dropping the last value leaves fifteen numbers, so the frame keeps the identity matrix.
        ASSERT_EQ(f.Load(Replace(Ship_Model, "13,14,15,16;;", "13,14,15;;")), Device_Ok);
        const TCD3DFileObject& ship = *f.XFile.Root->Child;
        EXPECT_EQ(ship.Matrix(), (std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
        const TCD3DFileObject& hull = *ship.Child->Next;
        for (int m = 0; m < 2; ++m) {
            EXPECT_EQ(hull.Mesh->Materials[m].Material.Diffuse.R, 1);
            EXPECT_EQ(hull.Mesh->Materials[m].Material.Diffuse.G, 1);
            EXPECT_EQ(hull.Mesh->Materials[m].Material.Diffuse.A, 1);
            EXPECT_EQ(hull.Mesh->Materials[m].Material.Power, 1);
        }
        EXPECT_FALSE(hull.Mesh->Has_Transparency);
    }
}

TEST(XDirect3DxFile, A_Broken_Model_Fails_With_No_Tree) {
    // Header problems give Bad_File_Type, binary and compressed files Not_Text, and broken text
    // Bad_Syntax. Counts or references that do not fit the data give Bad_Data.
    const struct {
        const char* What;
        std::string Text;
        TDevice_Result Result;
    } cases[] = {
        {"empty", "", X_File_Bad_File_Type},
        {"not an X file", "xyz 0302txt 0032 Frame {}", X_File_Bad_File_Type},
        {"binary", "xof 0302bin 0032\x01\x02", X_File_Not_Text},
        {"compressed", "xof 0303tzip0032\x78\x9c", X_File_Not_Text},
        {"open text", Replace(Ship_Model, "\"hull.bmp\";", "\"hull.bmp;"), X_File_Bad_Syntax},
        {"unclosed object", "xof 0302txt 0032\nFrame A { Frame B { }", X_File_Bad_Syntax},
        {"too deep", "xof 0302txt 0032\n" + std::string(200, ' ') + [] {
             std::string s;
             // Sixty-five nested Frame objects go deeper than the loader accepts.
             for (int i = 0; i < 65; ++i) s += "Frame {";
             return s + std::string(65, '}');
         }(),
         X_File_Bad_Syntax},
        {"stray character", Replace(Ship_Model, "Frame Turret { }", "Frame Turret { @ }"), X_File_Bad_Syntax},
        {"number too large for a double", Replace(Ship_Model, "8.0;", "1e999;"), X_File_Bad_Syntax},
        {"more vertices than given", Replace(Ship_Model, "Mesh Loose { 6;", "Mesh Loose { 10;"), X_File_Bad_Data},
        {"huge vertex count", Replace(Ship_Model, "    4; -1;-1;0;", "    4000000000; -1;-1;0;"), X_File_Bad_Data},
        {"more faces than given", Replace(Ship_Model, "    3; 4;0,1,2,3;", "    9; 4;0,1,2,3;"), X_File_Bad_Data},
        {"face longer than the data", Replace(Ship_Model, "3;1,2,3;;", "300;1,2,3;;"), X_File_Bad_Data},
        {"face index past the vertices", Replace(Ship_Model, "3;1,2,3;;", "3;1,2,4;;"), X_File_Bad_Data},
        {"negative count", Replace(Ship_Model, "    3; 4;0,1,2,3;", "    -3; 4;0,1,2,3;"), X_File_Bad_Data},
        {"real count", Replace(Ship_Model, "    3; 4;0,1,2,3;", "    3.0; 4;0,1,2,3;"), X_File_Bad_Data},
        {"material list longer than its data", Replace(Ship_Model, "{ 2; 3; 1, 0, 1;;", "{ 2; 30; 1, 0, 1;;"),
         X_File_Bad_Data},
        {"material without its colours", Replace(Ship_Model, "0;0;1;1;; 2;", "0;0;1;1;;"), X_File_Bad_Data},
        {"value beyond a single", Replace(Ship_Model, "8.0;", "1e39;"), X_File_Bad_Data},
        {"lying normal count", Replace(Ship_Model, "MeshNormals { 4;", "MeshNormals { 400;"), X_File_Bad_Data},
        {"texture name not a text", Replace(Ship_Model, "\"hull.bmp\";", "7;"), X_File_Bad_Data},
        {"reference to nothing", Replace(Ship_Model, "{Red}", "{Nowhere}"), X_File_Bad_Data},
        {"reference to a frame, not a material", Replace(Ship_Model, "{Red}", "{Ship}"), X_File_Bad_Data},
    };
    // 1e999 does not fit a double and is a syntax error; 1e39 fits a double but not a single and
    // is bad data. In every case Root stays empty and Load_Error says why.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TLoader_Fixture f;
        EXPECT_EQ(f.Load(c.Text), c.Result) << f.XFile.Load_Error;
        EXPECT_FALSE(f.XFile.Root);
        EXPECT_FALSE(f.XFile.Load_Error.empty());
    }
    {
        TLoader_Fixture f;
        // A name with no resource gives the generic failure, not one of the X file codes.
        EXPECT_EQ(f.XFile.LoadXFile("Missing.x", true), Device_Generic_Failure);
    }
    TLoader_Fixture f;
    f.Load(Replace(Ship_Model, "{Red}", "{Nowhere}"));
    EXPECT_EQ(f.XFile.Load_Error, "line 23: the reference {Nowhere} in \"MeshMaterialList\" names no material");
}

TEST(XDirect3DxFile, A_Reference_In_A_Material_List_Finds_The_Material_Of_Its_Name) {
    // Objects of other kinds share the names; the first material of a name
    // is the one found, and the texture a material refers to is found among
    // the texture names alike. A reference by identifier alone cannot be
    // followed and takes no number.
    const std::string model = R"(xof 0302txt 0032
Frame Box { Frame Paint { } }
Material Box { 0;1;0;1;; 4; 0;0;0;; 0;0;0;; {Paint} }
Material Box { 0;0;1;1;; 4; 0;0;0;; 0;0;0;; }
TextureFilename Paint { "paint.bmp"; }
Mesh Crate {
  3; 0;0;0;, 1;0;0;, 0;1;0;;
  2; 3;0,1,2;, 3;0,2,1;;
  MeshMaterialList { 2; 2; 1, 0;;
    Material { 1;0;0;1;; 1; 0;0;0;; 0;0;0;; }
    { <01234567-89AB-CDEF-0123-456789ABCDEF> }
    {Box}
  }
}
)";
    TLoader_Fixture f;
    ASSERT_EQ(f.Load(model), Device_Ok) << f.XFile.Load_Error;
    // Root's first child is Frame Box; top-level materials and the texture name make no nodes, so
    // Crate comes next.
    const TCD3DFileMesh& crate = *f.XFile.Root->Child->Next->Mesh;
    // The GUID reference is not counted, so the list holds the inline red material and Box.
    ASSERT_EQ(crate.Materials.size(), 2u);
    EXPECT_EQ(crate.Materials[0].Material.Diffuse.R, 1);
    const TCD3DFileMaterial& box = crate.Materials[1];
    // The first Material Box, the green one, is found; the blue one is not.
    EXPECT_EQ(box.Material.Diffuse.G, 1);
    EXPECT_EQ(box.Material.Diffuse.B, 0);
    EXPECT_EQ(box.Material.Power, 4);
    // {Paint} inside Box resolves to the TextureFilename, not to the frame Paint.
    EXPECT_EQ(box.Texture_Name, "paint.bmp");
    // The second face is material 0's, the first the box's.
    EXPECT_EQ(crate.Indices, (std::vector<uint16_t>{0, 2, 1, 0, 1, 2}));
    EXPECT_EQ(crate.Material_Index_Counts[1], 3);
}

TEST(XDirect3DxFile, Faces_Of_Many_Material_Numbers_Keep_Those_Below_Sixteen_And_The_Count) {
    // Face f is (f % 16, f % 16 + 1, f % 16 + 2) and named Number(f), in a
    // list of Materials materials.
    auto load = [](TLoader_Fixture& F, uint32_t Faces, uint32_t Materials, uint32_t (*Number)(uint32_t)) {
        std::string text = "xof 0302txt 0032\nMesh { 18; ";
        for (int v = 0; v < 18; ++v) text += std::to_string(v) + ";0;0;,";
        text += "; " + std::to_string(Faces) + "; ";
        for (uint32_t f = 0; f < Faces; ++f) {
            const uint32_t v = f % 16;
            text += "3;" + std::to_string(v) + "," + std::to_string(v + 1) + "," + std::to_string(v + 2) + ";,";
        }
        text += "; MeshMaterialList { " + std::to_string(Materials) + "; " + std::to_string(Faces) + "; ";
        for (uint32_t f = 0; f < Faces; ++f) text += std::to_string(Number(f)) + ",";
        text += ";; } }";
        return F.Load(text);
    };
    auto triangle = [](uint32_t F) {
        return std::vector<uint16_t>{static_cast<uint16_t>(F % 16), static_cast<uint16_t>(F % 16 + 1),
                                     static_cast<uint16_t>(F % 16 + 2)};
    };
    {
        // 40 faces numbered f % 20 of 18 materials: numbers 16 and 17 lie
        // beyond what a mesh keeps, 18 and 19 beyond the list; their faces'
        // room stays at the end, unfilled.
        TLoader_Fixture f;
        // Materials 0 to 15 each get faces m and m + 20, 6 indices each, 96 in all. The 24 indices
        // of faces numbered 16 to 19 stay 0 at the end of the 120.
        ASSERT_EQ(load(f, 40, 18, [](uint32_t F) { return F % 20; }), Device_Ok) << f.XFile.Load_Error;
        const TCD3DFileMesh& mesh = *f.XFile.Root->Child->Mesh;
        std::vector<uint16_t> expected;
        for (uint32_t m = 0; m < 16; ++m)
            for (const uint32_t face : {m, m + 20}) {
                const std::vector<uint16_t> t = triangle(face);
                expected.insert(expected.end(), t.begin(), t.end());
            }
        expected.resize(40 * 3, 0);
        EXPECT_EQ(mesh.Indices, expected);
        EXPECT_EQ(mesh.Material_Count, 16);
        for (uint32_t m = 0; m < 16; ++m) EXPECT_EQ(mesh.Material_Index_Counts[m], 6) << m;
    }
    {
        // 65,536 faces, the most that are grouped, each of its own number:
        // the first sixteen are kept, in order.
        TLoader_Fixture f;
        // 65,536 faces give 196,608 indices; only faces 0 to 15 are grouped, so only the first 48
        // are filled.
        ASSERT_EQ(load(f, 65536, 65536, [](uint32_t F) { return F; }), Device_Ok) << f.XFile.Load_Error;
        const TCD3DFileMesh& mesh = *f.XFile.Root->Child->Mesh;
        ASSERT_EQ(mesh.Indices.size(), 65536u * 3);
        for (uint32_t face = 0; face < 16; ++face)
            EXPECT_EQ(std::vector<uint16_t>(mesh.Indices.begin() + face * 3, mesh.Indices.begin() + face * 3 + 3),
                      triangle(face));
        EXPECT_TRUE(std::all_of(mesh.Indices.begin() + 48, mesh.Indices.end(), [](uint16_t I) { return I == 0; }));
        EXPECT_EQ(mesh.Material_Count, 16);
        for (uint32_t m = 0; m < 16; ++m) EXPECT_EQ(mesh.Material_Index_Counts[m], 3) << m;
        // The list names 65,536 materials but defines none, so Materials stays empty.
        EXPECT_TRUE(mesh.Materials.empty()); // the list gives numbers, no materials
        EXPECT_EQ(mesh.Material(0).Material.Diffuse.R, 1); // slot 0 reads as it starts: white
        EXPECT_EQ(mesh.Material(1).Material.Diffuse.R, 0);
    }
    {
        // One face more is more than can be grouped.
        TLoader_Fixture f;
        // 65,537 faces raise a range error rather than load.
        EXPECT_THROW(load(f, 65537, 2, [](uint32_t F) { return F % 2; }), ERange_Error);
    }
}

TEST(XDirect3DxFile, Meshes_Beyond_What_Can_Be_Drawn_Raise) {
    {
        TLoader_Fixture f;
        // A mesh with no vertices and no faces raises an integer overflow, not a load error.
        EXPECT_THROW(f.Load("xof 0302txt 0032\nMesh { 0;; 0;; }"), EInt_Overflow);
    }
    {
        TLoader_Fixture f; // a face of one index
        EXPECT_THROW(f.Load("xof 0302txt 0032\nMesh { 1; 0;0;0;; 1; 1;0;; }"), EInt_Overflow);
    }
    {
        TLoader_Fixture f; // 65537 vertices: the last has no 16-bit index
        std::string text = "xof 0302txt 0032\nMesh { 65537;";
        for (int i = 0; i < 65537; ++i) text += "0;0;0;,";
        text += "; 1; 3;0,1,65536;; }";
        // Index 65536 needs 17 bits, so this face cannot be stored with 16-bit indices.
        EXPECT_THROW(f.Load(text), ERange_Error);
    }
}

TEST(XDirect3DxFile, Node_Faces_And_Children) {
    // Faces: a quad, a line (two indices: no triangle), a triangle.
    const std::vector<uint32_t> faces = {4, 0, 1, 2, 3, 2, 0, 1, 3, 1, 2, 3};
    // Skipping two faces passes 1 + 4 and 1 + 2 entries, 8 in all.
    EXPECT_EQ(SkipFaces(faces.data(), 2), 8u);
    EXPECT_EQ(CountTriangleIndices(faces.data(), 3), 9u);
    const std::vector<uint32_t> point = {1, 0};
    EXPECT_THROW(CountTriangleIndices(point.data(), 1), EInt_Overflow);

    TCD3DFileObject node(nullptr, "Node");
    // Room is made for the indices of the first 3 faces, 9 here.
    node.SetMeshGeometry({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 3, faces);
    node.AddFace(0, faces.data(), 3);
    // The quad as a fan 0,1,2 and 0,2,3, the line as nothing, then 1,2,3.
    EXPECT_EQ(node.Mesh->Indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 1, 2, 3}));
    node.AddFace(16, faces.data(), 1); // materials from 16 on add nothing
    EXPECT_EQ(node.Mesh->Material_Count, 1);
    // All 9 places are filled, so one more face raises.
    EXPECT_THROW(node.AddFace(0, faces.data(), 1), ERange_Error); // past the indices

    // Siblings are appended after the last one, also when a new node brings its own.
    auto a = std::make_unique<TCD3DFileObject>(nullptr, "a");
    a->Next = std::make_unique<TCD3DFileObject>(nullptr, "b");
    // a brings b as its own sibling; c is added after b, not after a.
    node.AddChild(std::move(a));
    node.AddChild(std::make_unique<TCD3DFileObject>(nullptr, "c"));
    EXPECT_EQ(node.Child->Next->Next->Name, "c");
    // A long row of siblings is freed without running out of stack.
    for (int i = 0; i < 200000; ++i) node.AddChild(std::make_unique<TCD3DFileObject>(nullptr, "x"));
}

namespace {
// A started manager with the model and its texture as resources of the program.
struct TStarted_Fixture : TStarted_Manager {
    // Registers the ship model and a 4x4 picture named hull, so the model's hull.bmp texture can
    // be made when the model starts.
    TStarted_Fixture() {
        Register_Resource("XFILE", "Ship", Ship_Model);
        Register_Resource("IMAGE", "hull", BMP_Bytes(4, 4, {}, std::vector<uint32_t>(16, Make_Color(1, 2, 3))));
    }
    TXDirect3DxFile XFile{&Form};
};
} // namespace

TEST(XDirect3DxFile, Starting_Finds_The_Model_And_Makes_Its_Textures) {
    TStarted_Fixture f;
    std::vector<std::string> textures;
    int loaded = 0;
    // OnTextureFilename runs for each texture name the model gives, here once; OnFileLoaded runs
    // once per load.
    f.XFile.OnTextureFilename = [&](TXDirect3DxFile&, const std::string& Name) { textures.push_back(Name); };
    f.XFile.OnFileLoaded = [&](TXDirect3DxFile&) { ++loaded; };
    f.XFile.SetXFile("Ship.x");
    f.XFile.Start(f.DX);
    EXPECT_TRUE(f.XFile.Active());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(textures, std::vector<std::string>{"hull.bmp"});
    // The model's texture was made as a surface of the manager.
    EXPECT_GE(f.DX.FindSurfaceIndex("hull.bmp"), 0);

    // A new name reloads an active model at once.
    Register_Resource("XFILE", "Other", "xof 0302txt 0032\nFrame Other { }");
    f.XFile.SetXFile("Other.x");
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(f.XFile.Root->Child->Name, "Other");

    // StopAll stops the model and frees its tree.
    f.DX.StopAll();
    EXPECT_FALSE(f.XFile.Active());
    EXPECT_FALSE(f.XFile.Root);
}

TEST(XDirect3DxFile, A_Missing_Or_Broken_Model_Raises_Through_The_Manager) {
    // Each message is the method and reason, then a carriage return, then the result's name.
    const struct {
        const char* Name;
        const char* Message;
    } cases[] = {
        {"Nowhere.x", "TDirect3DxFile.Start - Cant find xfile\rDevice_Not_Found"},
        {"Binary.x", "TDirect3DxFile.Start - Failure\rX_File_Not_Text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TStarted_Fixture f;
        Register_Resource("XFILE", "Binary", "xof 0302bin 0032....");
        f.XFile.SetXFile(c.Name);
        try {
            f.XFile.Start(f.DX);
            ADD_FAILURE() << "no error";
        } catch (const EStarhold_Error& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        EXPECT_FALSE(f.XFile.Active());
        EXPECT_EQ(f.DX.Stage, 0); // the manager stopped everything
    }
}
