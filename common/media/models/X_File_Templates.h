#pragma once
// The data of the standard X-file templates that the mesh loader reads
// (Mesh, MeshMaterialList, Material, TextureFilename, MeshNormals,
// MeshTextureCoords, FrameTransformMatrix), taken from a data object's values
// in their template order. Every count is checked against the values that
// are really there before anything is made for it, and every face index
// against the vertex count: a reader answers False for data that does not
// hold what its counts say, never reading past it.

#include "media/models/X_File_Reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using TX_Vector = std::array<float, 3>;

// The values of one object, read from the first; each read answers False,
// taking nothing, when the next value is not of the kind asked for.
class TX_File_Data {
public:
    explicit TX_File_Data(const TX_File_Object& Object) : Object(Object), Count(Object.Value_Count()) {}
    // A whole number from 0 to 2^32 - 1.
    bool Dword(uint32_t& Value);
    // A number that fits a single.
    bool Single(float& Value);
    bool Text(std::string& Value);
    size_t Remaining() const { return Count - Next; }

private:
    TX_File_Object Object;
    size_t Count;
    size_t Next = 0;
};

struct TX_Mesh_Data {
    std::vector<TX_Vector> Positions;
    uint32_t Face_Count = 0;
    // The faces as stored: index count K, then K vertex indices, per face.
    std::vector<uint32_t> Faces;
};

struct TX_Material_Data {
    std::array<float, 4> Face_Color{};
    float Power = 0;
    std::array<float, 3> Specular{}, Emissive{};
};

bool Read_Mesh_Data(const TX_File_Object& Object, TX_Mesh_Data& Mesh);
// The material count and one material number per face, as many as the list
// says (which need not be the mesh's face count).
bool Read_Material_List_Data(const TX_File_Object& Object, uint32_t& Material_Count,
                             std::vector<uint32_t>& Face_Materials);
bool Read_Material_Data(const TX_File_Object& Object, TX_Material_Data& Material);
bool Read_Texture_Filename(const TX_File_Object& Object, std::string& Name);
// Normals (the face-normal part that follows is not read).
bool Read_Normals_Data(const TX_File_Object& Object, std::vector<TX_Vector>& Normals);
bool Read_Texture_Coords_Data(const TX_File_Object& Object, std::vector<std::array<float, 2>>& Coords);
// False unless the object holds exactly sixteen numbers.
bool Read_Matrix_Data(const TX_File_Object& Object, std::array<float, 16>& Matrix);
