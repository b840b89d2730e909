/*
 * Reads the values of the standard templates from a data object in template order through
 * TX_File_Data, a cursor over the object's values that moves on only when a value of the kind
 * asked for is read. Every count is checked against the values still left before anything is sized
 * for it, so a false count cannot cause a large allocation. Each mesh face index is also checked
 * against the vertex count.
 */
#include "media/models/X_File_Templates.h"

#include <cfloat>
#include <cmath>

bool TX_File_Data::Dword(uint32_t& Value) {
    if (Next >= Count) return false;
    const TX_File_Value v = Object.Value(Next);
    // Only integer tokens pass, so a real such as 3.0 is refused even though it is whole.
    if (v.Kind != TX_File_Value::TKind::Integer || v.Number < 0 || v.Number > 4294967295.0) return false;
    Value = static_cast<uint32_t>(v.Number);
    ++Next;
    return true;
}

bool TX_File_Data::Single(float& Value) {
    if (Next >= Count) return false;
    const TX_File_Value v = Object.Value(Next);
    // Written with ! so that a NaN, for which the comparison is false, is refused along with
    // anything beyond FLT_MAX.
    if (v.Kind == TX_File_Value::TKind::String || !(std::fabs(v.Number) <= FLT_MAX)) return false;
    Value = static_cast<float>(v.Number);
    ++Next;
    return true;
}

bool TX_File_Data::Text(std::string& Value) {
    if (Next >= Count) return false;
    const TX_File_Value v = Object.Value(Next);
    if (v.Kind != TX_File_Value::TKind::String) return false;
    Value = v.Text;
    ++Next;
    return true;
}

namespace {
template <size_t N> bool Read_Singles(TX_File_Data& Data, std::array<float, N>& Values) {
    for (float& v : Values)
        if (!Data.Single(v)) return false;
    return true;
}

// Count records of Values_Each values each: the count is checked against the
// values left before the records are made.
template <size_t N> bool Read_Records(TX_File_Data& Data, std::vector<std::array<float, N>>& Records) {
    uint32_t count = 0;
    // The count has already been read, so Remaining counts only what follows it. With 10 values
    // left and N = 3, at most 3 records fit, and a count of 4 fails before resize.
    if (!Data.Dword(count) || count > Data.Remaining() / N) return false;
    Records.resize(count);
    for (auto& r : Records)
        if (!Read_Singles(Data, r)) return false;
    return true;
}
} // namespace

bool Read_Mesh_Data(const TX_File_Object& Object, TX_Mesh_Data& Mesh) {
    TX_File_Data data(Object);
    Mesh = {};
    if (!Read_Records(data, Mesh.Positions)) return false;
    const auto vertex_count = static_cast<uint32_t>(Mesh.Positions.size());
    // Each face needs at least its index count, so a face count above the values left cannot be
    // true.
    if (!data.Dword(Mesh.Face_Count) || Mesh.Face_Count > data.Remaining()) return false;
    // Checked and counted before they are stored, so that the faces take no
    // spare room of a growing list.
    auto walk_faces = [&](TX_File_Data Data, auto&& Take) {
        for (uint32_t f = 0; f < Mesh.Face_Count; ++f) {
            uint32_t k = 0;
            if (!Data.Dword(k) || k > Data.Remaining()) return false;
            Take(k);
            for (uint32_t i = 0; i < k; ++i) {
                uint32_t index = 0;
                if (!Data.Dword(index) || index >= vertex_count) return false;
                Take(index);
            }
        }
        return true;
    };
    size_t stored = 0;
    if (!walk_faces(data, [&](uint32_t) { ++stored; })) return false;
    Mesh.Faces.reserve(stored);
    walk_faces(data, [&](uint32_t Value) { Mesh.Faces.push_back(Value); });
    return true;
}

bool Read_Material_List_Data(const TX_File_Object& Object, uint32_t& Material_Count,
                             std::vector<uint32_t>& Face_Materials) {
    TX_File_Data data(Object);
    uint32_t count = 0;
    Face_Materials.clear();
    // Material_Count is taken as written; only the per-face entries are checked against the values
    // left.
    if (!data.Dword(Material_Count) || !data.Dword(count) || count > data.Remaining()) return false;
    Face_Materials.resize(count);
    for (uint32_t& m : Face_Materials)
        if (!data.Dword(m)) return false;
    return true;
}

bool Read_Material_Data(const TX_File_Object& Object, TX_Material_Data& Material) {
    TX_File_Data data(Object);
    // Eleven values in order: four of face color, the power, three specular and three emissive.
    // Any values after them are ignored.
    return Read_Singles(data, Material.Face_Color) && data.Single(Material.Power) &&
           Read_Singles(data, Material.Specular) && Read_Singles(data, Material.Emissive);
}

bool Read_Texture_Filename(const TX_File_Object& Object, std::string& Name) {
    TX_File_Data data(Object);
    return data.Text(Name);
}

bool Read_Normals_Data(const TX_File_Object& Object, std::vector<TX_Vector>& Normals) {
    TX_File_Data data(Object);
    return Read_Records(data, Normals);
}

bool Read_Texture_Coords_Data(const TX_File_Object& Object, std::vector<std::array<float, 2>>& Coords) {
    TX_File_Data data(Object);
    return Read_Records(data, Coords);
}

bool Read_Matrix_Data(const TX_File_Object& Object, std::array<float, 16>& Matrix) {
    TX_File_Data data(Object);
    return data.Remaining() == 16 && Read_Singles(data, Matrix);
}
