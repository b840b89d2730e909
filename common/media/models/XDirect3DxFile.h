#pragma once
// Models from X files: a tree of frames (with their transforms) and meshes
// (vertices, 16-bit triangle indices grouped by material, up to 16
// materials with their texture names, normals read or computed, texture
// coordinates), loaded from a text X file or an "XFILE" resource of the
// program.

#include "media/manager/XDX.h"
#include "media/models/X_File_Templates.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A mesh keeps the materials numbered below this.
constexpr uint32_t Max_Mesh_Materials = 16;

struct TCD3DFileMaterial {
    TD3D_Material Material;
    int32_t Value = 0;
    std::string Texture_Name;
};

// What a mesh node holds beyond a frame's.
struct TCD3DFileMesh {
    std::vector<TD3D_Vertex> Vertices;
    // Triangles, three indices each, grouped by material in material order.
    std::vector<uint16_t> Indices;
    // The materials given, as slots 0 .. 15 up to the highest one given: a
    // mesh given none keeps none (see Material).
    std::vector<TCD3DFileMaterial> Materials;
    // Indices of each material's triangles, by material number.
    std::array<int32_t, Max_Mesh_Materials> Material_Index_Counts{};
    int32_t Vertex_Count = 0;
    int32_t Index_Count = 0;
    // One more than the highest material number a face was added with.
    int32_t Material_Count = 0;
    bool Has_Geometry = false;
    bool Has_Transparency = false;

    // Slot Index, or for a slot not given the material it starts as:
    // white for slot 0, all zero for the others.
    const TCD3DFileMaterial& Material(uint32_t Index) const;
};

// One node of the model's tree: a frame or a mesh. A node owns its first
// child and its next sibling, and so the whole subtree and the siblings
// after it. A node holds only what it was given: a frame has no mesh part
// and, until SetMatrix, no matrix of its own, so that a file of many small
// frames costs little more than its text.
class TCD3DFileObject {
public:
    TCD3DFileObject(TXDirectX* DX, const std::string& Name);
    ~TCD3DFileObject();
    TCD3DFileObject(const TCD3DFileObject&) = delete;
    TCD3DFileObject& operator=(const TCD3DFileObject&) = delete;

    // Positions of Vertex_Count vertices (normals and texture coordinates
    // 0) and room for the triangles of the faces. No vertices, or a face of
    // fewer than two indices, raises the overflow error.
    void SetMeshGeometry(const std::vector<TX_Vector>& Positions, uint32_t Face_Count,
                         const std::vector<uint32_t>& Faces);
    // Appends Face_Count faces from Faces (stored as by SetMeshGeometry) as
    // fans of triangles of Material, after the triangles of the materials
    // up to it; materials from 16 on are ignored. An index above 65535 or
    // a write past the indices raises the range error.
    void AddFace(uint32_t Material, const uint32_t* Faces, uint32_t Face_Count);
    void AddMaterial(uint32_t Index, const TD3D_Material& Material, int32_t Value, const std::string& Texture_Name);
    // Normals from the triangles: a vertex gets the normalized sum of its
    // triangles' normals, (0, 0, 1) when that sum is shorter than 0.1.
    void ComputeNormals();
    // Copy into the vertices in order, as far as both reach.
    void SetNormals(const std::vector<TX_Vector>& Normals);
    void SetTextureCoords(const std::vector<std::array<float, 2>>& Coords);
    // The transform, row-major: the identity until SetMatrix.
    const std::array<float, 16>& Matrix() const;
    void SetMatrix(const std::array<float, 16>& Values);
    // Node becomes the first child, or goes after the last child.
    void AddChild(std::unique_ptr<TCD3DFileObject> Node);
    bool Has_Geometry() const { return Mesh && Mesh->Has_Geometry; }

    TXDirectX* DX;
    std::unique_ptr<TCD3DFileObject> Next;
    std::unique_ptr<TCD3DFileObject> Child;
    std::string Name;
    // Null for a frame; made by the first mesh operation.
    std::unique_ptr<TCD3DFileMesh> Mesh;

private:
    void Trace(const std::string& Text) const;
    TCD3DFileMesh& Mesh_Part();
    std::unique_ptr<std::array<float, 16>> Transform;
    // The last child, so that appending does not walk the siblings.
    TCD3DFileObject* Last_Child = nullptr;
};

// Position of face N in Faces (each face is its count and that many indices).
size_t SkipFaces(const uint32_t* Faces, uint32_t N);
// (K - 2) x 3 summed over the faces; a face of fewer than two indices, or a
// sum beyond 32 bits, raises the overflow error.
uint32_t CountTriangleIndices(const uint32_t* Faces, uint32_t Face_Count);

class TXDirect3DxFile : public TXDX_Component {
public:
    explicit TXDirect3DxFile(TComponent_Owner* Owner);

    TXDX_Family Family() const override { return TXDX_Family::Direct_3D; }
    // Finds XFile (the image folders, then an "XFILE" resource) and loads
    // it; a missing or broken model raises through the manager's Error.
    void Start(TXDirectX& Manager) override;
    // Frees the tree.
    void Stop() override;

    // Loads the model at Path (or the "XFILE" resource named Path without
    // its extension) into a new root "D3DFile_Root". Device_Ok, or the
    // reader's failure, Device_Generic_Failure when it cannot be read, or
    // X_File_Bad_Data for a model whose data does not hold what the file
    // says or whose material list refers to a material it does not hold;
    // the root is then null. Meshes without vertices, indices above 16 bits
    // and more than 65536 faces with several materials raise the overflow
    // or range error. The load's memory stays within a fixed multiple of
    // the file's size whatever the file holds: some 25 times at the most,
    // for files of nothing but tiny meshes or meshes of many materials.
    TDevice_Result LoadXFile(const std::string& Path, bool Is_Resource);

    const std::string& XFile() const { return XFile_Name; }
    // Stores the name; an active component with a manager loads it at once.
    void SetXFile(const std::string& Name);

    std::unique_ptr<TCD3DFileObject> Root;
    std::function<void(TXDirect3DxFile& Sender)> OnFileLoaded;
    std::function<void(TXDirect3DxFile& Sender, const std::string& File_Name)> OnTextureFilename;
    bool AutoLoadResources = true;
    std::string override_texture_filename;
    bool override_material_settings = false;
    bool ReloadTexture = false;
    // Why the last load failed, for the error message.
    std::string Load_Error;

private:
    // Each answers X_File_Bad_Data for data that does not hold what the
    // file says, or a reference in a material list that names no material
    // of the file (Load_Error tells which); the node is then dropped.
    TDevice_Result ParseFrame(const TX_File_Object& Data, TCD3DFileObject& Parent);
    TDevice_Result ParseMesh(const TX_File_Object& Data, TCD3DFileObject& Parent);
    TDevice_Result ParseMaterialList(const TX_File_Object& Data, TCD3DFileObject& Node);
    TDevice_Result ParseMaterial(const TX_File_Object& Data, uint32_t Number, TCD3DFileObject& Node);
    void Trace(const std::string& Text) const;

    std::string XFile_Name;
};
