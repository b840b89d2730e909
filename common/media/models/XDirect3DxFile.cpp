/*
 * Builds a tree of model nodes from an X file. Start locates the file and LoadXFile reads it into
 * a document, then walks its top-level frames and meshes. ParseFrame, ParseMesh, ParseMaterialList
 * and ParseMaterial turn each object into a TCD3DFileObject node, which joins its parent only
 * after it has parsed in full. For a mesh, SetMeshGeometry must come first because it sizes the
 * vertex and index arrays; AddFace then fills the index buffer material by material, AddMaterial
 * fills the material slots, and ComputeNormals runs last on the filled indices. The finished tree
 * replaces Root only when the whole load succeeds.
 */
#include "media/models/XDirect3DxFile.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Errors.h"
#include "core/files/File_System.h"
#include "media/images/Image_Loading.h"
#include "media/manager/Module_Resources.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// Row-major 4x4 identity, shared by every node that has no transform of its own.
constexpr std::array<float, 16> Identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// More faces than this cannot be sorted by material.
constexpr uint32_t Max_Material_Faces = 65536;

// Component-wise A minus B, using positions only; normals and texture coordinates are ignored.
TD3D_Vector Sub(const TD3D_Vertex& A, const TD3D_Vertex& B) { return {A.X - B.X, A.Y - B.Y, A.Z - B.Z}; }

// Right-handed: x (1,0,0) cross y (0,1,0) gives z (0,0,1).
TD3D_Vector Cross(const TD3D_Vector& A, const TD3D_Vector& B) {
    return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}

float Length(const TD3D_Vector& V) { return std::sqrt(V.X * V.X + V.Y * V.Y + V.Z * V.Z); }

// A vector of length exactly 0 stays (0, 0, 0).
TD3D_Vector Normalize(const TD3D_Vector& V) {
    const float length = Length(V);
    if (length == 0) return {0, 0, 0};
    return {V.X / length, V.Y / length, V.Z / length};
}

TD3D_Color_Value Color(float R, float G, float B, float A) { return {R, G, B, A}; }

// Slot 0 as every mesh starts with it.
const TCD3DFileMaterial& White() {
    // Built once on first use; Specular, Emissive and Power keep their zero defaults.
    static const TCD3DFileMaterial white = [] {
        TCD3DFileMaterial m;
        m.Material.Diffuse = Color(1, 1, 1, 1);
        m.Material.Ambient = Color(1, 1, 1, 1);
        return m;
    }();
    return white;
}

// Bounds-checked read for a face list not yet validated: a count pointing past the end raises the
// range error instead of reading beyond the vector.
uint32_t Face_At(const std::vector<uint32_t>& Faces, size_t Position) {
    if (Position >= Faces.size()) throw ERange_Error();
    return Faces[Position];
}
} // namespace

// A slot beyond those given falls back to the defaults AddMaterial fills: white for slot 0, and
// for the others the all-zero black held here once.
const TCD3DFileMaterial& TCD3DFileMesh::Material(uint32_t Index) const {
    static const TCD3DFileMaterial black;
    if (Index < Materials.size()) return Materials[Index];
    return Index == 0 ? White() : black;
}

TCD3DFileObject::TCD3DFileObject(TXDirectX* DX, const std::string& Name) : DX(DX), Name(Name) {}

TCD3DFileObject::~TCD3DFileObject() {
    // Siblings go one after the other, not each inside the one before: a
    // model with many frames side by side must not run out of stack.
    std::unique_ptr<TCD3DFileObject> next = std::move(Next);
    while (next) next = std::move(next->Next);
}

// Logs only at log level 2, and only when a manager is attached.
void TCD3DFileObject::Trace(const std::string& Text) const {
    if (DX != nullptr && DX->LogLevel == 2) DX->Log(Text);
}

// Creates the mesh part on first use, so a frame node never carries vertices, indices or material
// counts.
TCD3DFileMesh& TCD3DFileObject::Mesh_Part() {
    if (!Mesh) Mesh = std::make_unique<TCD3DFileMesh>();
    return *Mesh;
}

const std::array<float, 16>& TCD3DFileObject::Matrix() const { return Transform ? *Transform : Identity; }

void TCD3DFileObject::SetMatrix(const std::array<float, 16>& Values) {
    Transform = std::make_unique<std::array<float, 16>>(Values);
}

// Faces are stored as a count followed by that many indices; for {3,a,b,c, 4,d,e,f,g}, N=1 gives 4
// and N=2 gives 9. Faces must hold at least N faces, since nothing here checks bounds.
size_t SkipFaces(const uint32_t* Faces, uint32_t N) {
    size_t position = 0;
    for (uint32_t f = 0; f < N; ++f) position += 1 + size_t{Faces[position]};
    return position;
}

// A face of k indices fans into k-2 triangles of 3 indices each, so a triangle and a quad give 3 +
// 6 = 9, and k = 2 adds nothing. Like SkipFaces, it relies on Faces holding Face_Count faces.
uint32_t CountTriangleIndices(const uint32_t* Faces, uint32_t Face_Count) {
    uint32_t count = 0;
    size_t position = 0;
    for (uint32_t f = 0; f < Face_Count; ++f) {
        const uint32_t k = Faces[position];
        count = Checked_Add(count, Checked_Mul(Checked_Sub(k, 2u), 3u));
        position += 1 + size_t{k};
    }
    return count;
}

void TCD3DFileObject::SetMeshGeometry(const std::vector<TX_Vector>& Positions, uint32_t Face_Count,
                                      const std::vector<uint32_t>& Faces) {
    const size_t n = Positions.size();
    Trace("TCD3DFileObject.SetMeshGeometry( Vertices:" + std::to_string(n) + ",Faces:" + std::to_string(Face_Count) +
          ")");
    if (n == 0) throw EInt_Overflow();
    // The faces must hold what Face_Count says before they are counted.
    size_t position = 0;
    for (uint32_t f = 0; f < Face_Count; ++f) position += 1 + size_t{Face_At(Faces, position)};
    // Face_At guards each count it reads; this check catches the last face's indices running past
    // the end. For example, {3,0,1} claims three indices but holds two: position becomes 4, which
    // is more than 3.
    if (position > Faces.size()) throw ERange_Error();
    // The mesh part is created only after validation, so a rejected geometry leaves the node
    // without one.
    TCD3DFileMesh& mesh = Mesh_Part();
    mesh.Vertex_Count = Range_Cast<int32_t>(n);
    mesh.Vertices.assign(n, TD3D_Vertex{});
    for (size_t i = 0; i < n; ++i) {
        mesh.Vertices[i].X = Positions[i][0];
        mesh.Vertices[i].Y = Positions[i][1];
        mesh.Vertices[i].Z = Positions[i][2];
    }
    // The index buffer is sized for every triangle of every face up front and zero-filled; AddFace
    // writes into it in place and never grows it.
    mesh.Index_Count = Range_Cast<int32_t>(CountTriangleIndices(Faces.data(), Face_Count));
    Trace("TCD3DFileObject.SetMeshGeometry( Indices:" + std::to_string(mesh.Index_Count) + ")");
    mesh.Indices.assign(static_cast<size_t>(mesh.Index_Count), 0);
    mesh.Has_Geometry = true;
}

void TCD3DFileObject::AddFace(uint32_t Material, const uint32_t* Faces, uint32_t Face_Count) {
    Trace("TCD3DFileObject.AddFace (Material:" + std::to_string(Material) + ", NumFaces:" + std::to_string(Face_Count) +
          ")");
    // Dropped rather than reported: the per-material counts hold only 16 entries.
    if (Material >= Max_Mesh_Materials) return;
    TCD3DFileMesh& mesh = Mesh_Part();
    // Only grows: adding material 3 and then material 1 leaves it at 4.
    mesh.Material_Count = std::max(mesh.Material_Count, static_cast<int32_t>(Material) + 1);
    int32_t& material_indices = mesh.Material_Index_Counts[Material];
    size_t position = 0;
    // The write position is the end of this material's run so far, the counts of materials 0
    // through Material added together. That is where its next triangle belongs as long as no
    // higher material has triangles yet, which ParseMesh keeps true by adding materials in rising
    // order.
    for (uint32_t m = 0; m <= Material; ++m) position += static_cast<size_t>(mesh.Material_Index_Counts[m]);
    // Each write is checked against the buffer SetMeshGeometry sized, and each index must fit in
    // 16 bits.
    auto put = [&](uint32_t Index) {
        if (position >= mesh.Indices.size()) throw ERange_Error();
        mesh.Indices[position++] = Range_Cast<uint16_t>(Index);
    };
    size_t at = 0;
    for (uint32_t f = 0; f < Face_Count; ++f) {
        const uint32_t k = Faces[at];
        const uint32_t* index = Faces + at + 1;
        // Fans from the face's first index: quad a,b,c,d gives (a,b,c) and (a,c,d). Faces with
        // fewer than three indices give no triangles.
        for (uint32_t t = 1; k >= 3 && t + 1 < k; ++t) {
            put(index[0]);
            put(index[t]);
            put(index[t + 1]);
            material_indices += 3;
        }
        at += 1 + size_t{k};
    }
    // The position differs from the total after every call but the one that fills the buffer's
    // end, for example after material 0 of a two-material mesh.
    if (position != static_cast<size_t>(mesh.Index_Count))
        Trace("TCD3DFileObject.AddFace (IndicesCount" + std::to_string(position) + ")");
}

void TCD3DFileObject::AddMaterial(uint32_t Index, const TD3D_Material& Material, int32_t Value,
                                  const std::string& Texture_Name) {
    // Material numbers from 16 on are dropped, as in AddFace.
    if (Index >= Max_Mesh_Materials) return;
    std::vector<TCD3DFileMaterial>& slots = Mesh_Part().Materials;
    if (Index >= slots.size()) {
        const bool first = slots.empty();
        // Exactly the slots given: a model of many small meshes keeps no
        // spare ones.
        slots.reserve(Index + 1);
        slots.resize(Index + 1);
        // Only the first growth makes slot 0 white. Gaps stay all zero, such as slot 1 when only
        // slots 0 and 2 are given.
        if (first) slots[0].Material = White().Material;
    }
    TCD3DFileMaterial& slot = slots[Index];
    // A later call for the same index replaces the whole slot.
    slot.Material = Material;
    slot.Texture_Name = Texture_Name;
    slot.Value = Value;
    // Only ever switched on: once any material has a diffuse alpha below 1, the mesh stays marked,
    // even if that slot is replaced later.
    if (Material.Diffuse.A < 1.0f) Mesh->Has_Transparency = true;
}

void TCD3DFileObject::ComputeNormals() {
    if (!Mesh) return;
    std::vector<TD3D_Vertex>& vertices = Mesh->Vertices;
    const std::vector<uint16_t>& indices = Mesh->Indices;
    // One running sum per vertex, starting at zero.
    std::vector<TD3D_Vector> sums(vertices.size());
    auto vertex = [&](uint16_t Index) -> const TD3D_Vertex& {
        if (Index >= vertices.size()) throw ERange_Error();
        return vertices[Index];
    };
    // Covers only whole triangles within the filled count, with Index_Count clamped at zero and at
    // the buffer's size.
    const size_t count = std::min(indices.size(), static_cast<size_t>(std::max(Mesh->Index_Count, 0)));
    for (size_t t = 0; t + 2 < count; t += 3) {
        const TD3D_Vertex &a = vertex(indices[t]), &b = vertex(indices[t + 1]), &c = vertex(indices[t + 2]);
        // Cross of the edges a→b and b→c, normalized so each triangle counts equally whatever its
        // area. Slots AddFace never filled hold index 0 three times, which makes a zero-area
        // triangle whose normal is (0,0,0) and adds nothing.
        const TD3D_Vector normal = Normalize(Cross(Sub(b, a), Sub(c, b)));
        for (size_t k = 0; k < 3; ++k) {
            TD3D_Vector& sum = sums[indices[t + k]];
            sum.X += normal.X;
            sum.Y += normal.Y;
            sum.Z += normal.Z;
        }
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        TD3D_Vector sum = sums[i];
        // A vertex in no triangle, or whose triangles cancel (two opposite-facing triangles sum to
        // (0,0,0)), gets the +z normal instead.
        if (Length(sum) < 0.1f) sum = {0, 0, 1};
        const TD3D_Vector normal = Normalize(sum);
        vertices[i].NX = normal.X;
        vertices[i].NY = normal.Y;
        vertices[i].NZ = normal.Z;
    }
}

void TCD3DFileObject::SetNormals(const std::vector<TX_Vector>& Normals) {
    if (!Mesh) return;
    std::vector<TD3D_Vertex>& vertices = Mesh->Vertices;
    for (size_t i = 0; i < std::min(Normals.size(), vertices.size()); ++i) {
        vertices[i].NX = Normals[i][0];
        vertices[i].NY = Normals[i][1];
        vertices[i].NZ = Normals[i][2];
    }
}

void TCD3DFileObject::SetTextureCoords(const std::vector<std::array<float, 2>>& Coords) {
    if (!Mesh) return;
    std::vector<TD3D_Vertex>& vertices = Mesh->Vertices;
    for (size_t i = 0; i < std::min(Coords.size(), vertices.size()); ++i) {
        vertices[i].TU = Coords[i][0];
        vertices[i].TV = Coords[i][1];
    }
}

void TCD3DFileObject::AddChild(std::unique_ptr<TCD3DFileObject> Node) {
    // Node may bring siblings of its own; Last_Child must end at the last of them so the next
    // append goes after the whole chain.
    TCD3DFileObject* last = Node.get();
    while (last->Next) last = last->Next.get();
    if (!Child)
        Child = std::move(Node);
    else
        Last_Child->Next = std::move(Node);
    Last_Child = last;
}

TXDirect3DxFile::TXDirect3DxFile(TComponent_Owner* Owner) : TXDX_Component(Owner) {}

void TXDirect3DxFile::Trace(const std::string& Text) const {
    if (DX != nullptr && DX->LogLevel == 2) DX->Log(Text);
}

void TXDirect3DxFile::Start(TXDirectX& Manager) {
    // The manager is kept even when the component is already active, so SetXFile can restart with
    // it.
    DX = &Manager;
    // Start never reloads an active model; SetXFile calls Stop first for that.
    if (Is_Active) return;
    std::string path;
    bool is_resource = false;
    if (!Locate_Image(Program_Folder(), XFile_Name, Manager.ImageFolder, Manager.ImageOverrideFolder, path,
                      is_resource, "XFILE")) {
        Is_Active = false;
        Manager.Error(4, "TDirect3DxFile.Start - Cant find xfile", Device_Not_Found);
    }
    const TDevice_Result result = LoadXFile(path, is_resource);
    if (Device_Failed(result)) {
        Is_Active = false;
        if (Manager.LogLevel != 0) Manager.Log("TDirect3DxFile.Start " + XFile_Name + ": " + Load_Error);
        Manager.Error(4, "TDirect3DxFile.Start - Failure", result);
    }
    Is_Active = true;
    // Runs after Is_Active is set, so a handler sees the component active with the new Root.
    if (OnFileLoaded) OnFileLoaded(*this);
}

void TXDirect3DxFile::Stop() {
    // Dropping Root frees the whole tree; the node destructor walks long sibling chains in a loop.
    Root.reset();
    Is_Active = false;
    Trace("TDirect3DxFile.Stopped");
}

void TXDirect3DxFile::SetXFile(const std::string& Name) {
    XFile_Name = Name;
    if (DX != nullptr && Is_Active) {
        // Stop comes first because Start returns at once while the component is active.
        Stop();
        Start(*DX);
    }
}

TDevice_Result TXDirect3DxFile::LoadXFile(const std::string& Path, bool Is_Resource) {
    // Cleared before reading, so a failure below leaves Root null and Load_Error holding only this
    // load's reason.
    Root.reset();
    Load_Error.clear();
    std::string bytes;
    if (!Read_Resource_Or_File("XFILE", Path, Is_Resource, Max_X_File_Bytes, bytes)) {
        Load_Error = "the model cannot be read";
        return Device_Generic_Failure;
    }
    TX_File_Document document;
    if (const TDevice_Result r = Read_X_File(std::move(bytes), document, Load_Error); Device_Failed(r)) return r;
    // The tree grows under a local root and moves into Root only after every top-level object has
    // parsed, so Root is never left half built.
    auto root = std::make_unique<TCD3DFileObject>(DX, "D3DFile_Root");
    TDevice_Result result = Device_Ok;
    for (const TX_File_Child child : document.Objects()) {
        const TX_File_Object& object = *child.Object;
        // Other top-level objects are skipped here, but a Material among them can still be found
        // by name from a material list.
        if (object.Template() == "Frame")
            result = ParseFrame(object, *root);
        else if (object.Template() == "Mesh")
            result = ParseMesh(object, *root);
        if (Device_Failed(result)) break;
    }
    if (Device_Failed(result)) return result;
    Root = std::move(root);
    return Device_Ok;
}

TDevice_Result TXDirect3DxFile::ParseFrame(const TX_File_Object& Data, TCD3DFileObject& Parent) {
    const std::string name(Data.Name());
    Trace("TDirect3DxFile.ParseFrame: " + name);
    // The node is completed before AddChild. If a child fails, the early return destroys the node
    // and its partial subtree, so the parent never gains a broken branch.
    auto node = std::make_unique<TCD3DFileObject>(DX, name);
    for (const TX_File_Child child : Data.Children()) {
        if (!child.Object) continue;
        const TX_File_Object& object = *child.Object;
        const std::string_view kind = object.Template();
        TDevice_Result result = Device_Ok;
        if (kind == "Frame") {
            result = ParseFrame(object, *node);
        } else if (kind == "Mesh") {
            result = ParseMesh(object, *node);
        } else if (kind == "FrameTransformMatrix") {
            std::array<float, 16> m;
            // A matrix that cannot be read is skipped, and the node keeps the identity. The
            // negated entries are rows 0 and 1 of column 2, columns 0 and 1 of row 2, and row 3 of
            // column 2; entry (2,2) keeps its sign because both its row and its column flip.
            if (Read_Matrix_Data(object, m)) {
                // The model's z axis points the other way.
                for (const size_t i : {2, 6, 8, 9, 14}) m[i] = -m[i];
                node->SetMatrix(m);
            }
        }
        if (Device_Failed(result)) return result;
    }
    Parent.AddChild(std::move(node));
    return Device_Ok;
}

TDevice_Result TXDirect3DxFile::ParseMesh(const TX_File_Object& Data, TCD3DFileObject& Parent) {
    const std::string name(Data.Name());
    Trace("TDirect3DxFile.ParseMesh: " + name);
    TX_Mesh_Data mesh;
    // Mesh data that does not parse stops the whole load, with the object's line in Load_Error.
    if (!Read_Mesh_Data(Data, mesh)) {
        Load_Error = "line " + std::to_string(Data.Line()) + ": the mesh \"" + name + "\" is damaged";
        return X_File_Bad_Data;
    }
    auto node = std::make_unique<TCD3DFileObject>(DX, name);
    // Geometry comes first: it validates the face list and sizes the buffer every AddFace below
    // writes into. Bad faces raise here instead of returning a result.
    node->SetMeshGeometry(mesh.Positions, mesh.Face_Count, mesh.Faces);
    const uint32_t* faces = mesh.Faces.data();
    bool has_materials = false, has_normals = false;
    for (const TX_File_Child child : Data.Children()) {
        if (!child.Object) continue;
        const TX_File_Object& object = *child.Object;
        const std::string_view kind = object.Template();
        bool damaged = false;
        if (kind == "MeshMaterialList") {
            uint32_t material_count = 0;
            std::vector<uint32_t> face_materials;
            damaged = !Read_Material_List_Data(object, material_count, face_materials);
            if (!damaged) {
                // A single material, or a per-face list whose length differs from the face count,
                // puts every face under material 0. For example, 12 faces given 11 material
                // numbers all become material 0.
                if (material_count == 1 || face_materials.size() != mesh.Face_Count) {
                    node->AddFace(0, faces, mesh.Face_Count);
                } else {
                    // Bounds the grouping below, which compares up to 16 material numbers against
                    // each face: at most 16 × 65536 checks.
                    if (mesh.Face_Count > Max_Material_Faces) throw ERange_Error();
                    // Start of each face, found once so each face can be passed on alone. The walk
                    // stays in bounds because SetMeshGeometry has already validated these counts.
                    std::vector<size_t> offsets(mesh.Face_Count);
                    size_t at = 0;
                    for (uint32_t f = 0; f < mesh.Face_Count; ++f) {
                        offsets[f] = at;
                        at += 1 + faces[at];
                    }
                    // A node keeps 16 materials: the faces of higher numbers
                    // add nothing, so only the numbers below both limits are
                    // walked, each over the faces once.
                    const uint32_t groups = std::min(material_count, Max_Mesh_Materials);
                    // Rising m keeps AddFace's write position right, since every face of material
                    // m goes in before any face of m+1. With face materials {1,0,1}, pass 0 adds
                    // face 1 and pass 1 adds faces 0 and 2.
                    for (uint32_t m = 0; m < groups; ++m)
                        for (uint32_t f = 0; f < mesh.Face_Count; ++f)
                            if (face_materials[f] == m) node->AddFace(m, faces + offsets[f], 1);
                }
                has_materials = true;
                // Material slots are filled after the faces, from the list's materials in order.
                damaged = Device_Failed(ParseMaterialList(object, *node));
            }
        } else if (kind == "MeshNormals") {
            std::vector<TX_Vector> normals;
            damaged = !Read_Normals_Data(object, normals);
            // A normals list whose length differs from the positions is ignored, and has_normals
            // stays false so normals are computed instead.
            if (!damaged && normals.size() == mesh.Positions.size()) {
                node->SetNormals(normals);
                has_normals = true;
            }
        } else if (kind == "MeshTextureCoords") {
            std::vector<std::array<float, 2>> coords;
            damaged = !Read_Texture_Coords_Data(object, coords);
            // Coordinates of another length are ignored as well, and the vertices keep 0, 0.
            if (!damaged && coords.size() == mesh.Positions.size()) node->SetTextureCoords(coords);
        }
        if (damaged) {
            // A message ParseMaterialList has already set, naming the bad reference, is kept over
            // this general one.
            if (Load_Error.empty())
                Load_Error = "line " + std::to_string(object.Line()) + ": \"" + std::string(kind) + "\" is damaged";
            return X_File_Bad_Data;
        }
    }
    // Without a material list, every face is material 0.
    if (!has_materials) node->AddFace(0, faces, mesh.Face_Count);
    // Runs only after the faces are in, because the normals come from the filled indices.
    if (!has_normals) node->ComputeNormals();
    Parent.AddChild(std::move(node));
    return Device_Ok;
}

TDevice_Result TXDirect3DxFile::ParseMaterialList(const TX_File_Object& Data, TCD3DFileObject& Node) {
    // Only Material objects take a number, so the n-th material met, inline or referenced, becomes
    // slot n, matching the faces' material numbers.
    uint32_t number = 0;
    for (const TX_File_Child child : Data.Children()) {
        std::optional<TX_File_Object> object = child.Object;
        if (!object) {
            // The reader keeps no identifiers: a reference by identifier
            // alone cannot be followed, and is passed over.
            if (child.Reference.empty()) continue;
            // A material list refers to materials: an object of another kind
            // that has the name is not the one meant.
            object = Data.Document().Find("Material", child.Reference);
            if (!object) {
                Load_Error = "line " + std::to_string(Data.Line()) + ": the reference {" +
                             std::string(child.Reference) + "} in \"MeshMaterialList\" names no material";
                return X_File_Bad_Data;
            }
        }
        // Children of other kinds are skipped without taking a number.
        if (object->Template() != "Material") continue;
        if (const TDevice_Result r = ParseMaterial(*object, number++, Node); Device_Failed(r)) return r;
    }
    return Device_Ok;
}

TDevice_Result TXDirect3DxFile::ParseMaterial(const TX_File_Object& Data, uint32_t Number, TCD3DFileObject& Node) {
    TX_Material_Data data;
    if (!Read_Material_Data(Data, data)) return X_File_Bad_Data;
    TD3D_Material material;
    const auto& face = data.Face_Color;
    material.Diffuse = Color(face[0], face[1], face[2], face[3]);
    // Copied before the override below, so the override makes diffuse white but leaves ambient at
    // the face color.
    material.Ambient = material.Diffuse;
    material.Power = data.Power;
    // Specular and emissive colors take alpha 0.
    material.Specular = Color(data.Specular[0], data.Specular[1], data.Specular[2], 0);
    material.Emissive = Color(data.Emissive[0], data.Emissive[1], data.Emissive[2], 0);
    if (override_material_settings) {
        material.Diffuse = Color(1, 1, 1, 1);
        material.Power = 1.0f;
    }
    std::string name;
    const TX_File_Children children = Data.Children();
    // Only the first child is checked for a texture name, inline or found by reference; a first
    // child of any other kind leaves the material without a texture.
    if (!children.empty()) {
        const TX_File_Child first = children[0];
        const std::optional<TX_File_Object> object =
            first.Object ? first.Object : Data.Document().Find("TextureFilename", first.Reference);
        // A TextureFilename that cannot be read fails the whole material.
        if (object && object->Template() == "TextureFilename" && !Read_Texture_Filename(*object, name))
            return X_File_Bad_Data;
    }
    if (AutoLoadResources) {
        // The override replaces the name for every material, including those the file gives no
        // texture.
        if (!override_texture_filename.empty()) name = override_texture_filename;
        // A material without a texture asks for none.
        if (!name.empty() && DX != nullptr)
            DX->CreateNewSurface(name, 0, 0, 0, 0, 0, 0, TdxMemoryType::dxmtAuto, TddSurfaceDimension::sdFromFile,
                                 TdxSurfaceType::dxstTexture, nullptr, 0, false);
        // The handler runs after the surface has been requested, with the name that was used.
        if (!name.empty() && OnTextureFilename) OnTextureFilename(*this, name);
    }
    // The name is stored even when AutoLoadResources is off; a Number from 16 on is dropped by
    // AddMaterial.
    Node.AddMaterial(Number, material, 0, name);
    return Device_Ok;
}
