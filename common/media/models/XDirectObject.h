#pragma once
// A simple mesh built from a few properties: a box, one of six axis-aligned
// planes, an ellipsoid or a closed tube, subdivided into segments, or a mesh
// its owner fills through an event. The result is a triangle list of 32-byte
// vertices and, when indexed, 16-bit indices.

#include "media/manager/XDX.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

using TD3DVertex = TD3D_Vertex;
static_assert(sizeof(TD3DVertex) == 32);

enum class TXDirectObjectType : uint8_t {
    dxotCube,
    dxotPlaneXY,
    dxotPlaneXZ,
    dxotPlaneZY,
    dxotPlaneXY2,
    dxotPlaneXZ2,
    dxotPlaneZY2,
    dxotEllipse,
    dxotTube,
    dxotUserDefined
};

class TXDirectObject;
using TCalcPointEvent = std::function<void(TXDirectObject& Sender, TD3DVertex& V)>;
using TSomeEvent = std::function<void(TXDirectObject& Sender)>;

class TXDirectObject : public TXDX_Component {
public:
    // The defaults (a cube of one segment per axis, half-extents 1, not
    // indexed, rebuilt on change), with the counts computed.
    explicit TXDirectObject(TComponent_Owner* Owner);

    TXDX_Family Family() const override { return TXDX_Family::Direct_3D; }
    // Builds the mesh with Manager (Construct).
    void Start(TXDirectX& Manager) override { Construct(&Manager); }
    // Inactive, vertices emptied; the indices are kept.
    void Stop() override;

    // Computes the counts and, with a manager, builds the arrays. A count
    // beyond 32 bits, an index beyond 16 bits, a ring with more than 65535
    // sides or rings, or a builder writing past an array raises the range
    // error (the arrays are then left as far as they were filled).
    void Construct(TXDirectX* Manager);
    // Stop, then Construct with the stored manager.
    void Rebuild();

    TXDirectObjectType ObjectType() const { return Object_Type; }
    float PositionX() const { return Position[0]; }
    float PositionY() const { return Position[1]; }
    float PositionZ() const { return Position[2]; }
    int32_t SegmentsX() const { return Segments[0]; }
    int32_t SegmentsY() const { return Segments[1]; }
    int32_t SegmentsZ() const { return Segments[2]; }
    float SizeX() const { return Size[0]; }
    float SizeY() const { return Size[1]; }
    float SizeZ() const { return Size[2]; }
    float TextureFactor() const { return Texture_Factor; }
    bool Indexed() const { return Is_Indexed; }
    bool AutoRebuild() const { return Auto_Rebuild; }
    bool NegativeNormal() const { return Negative_Normal; }
    int32_t NumTriangles() const { return Num_Triangles; }
    int32_t NumVertices() const { return Num_Vertices; }
    int32_t NumIndices() const { return Num_Indices; }
    int32_t CellSizeX() const { return Cell_Size_X; }
    int32_t CellSizeZ() const { return Cell_Size_Z; }

    // Each setter stores a changed value (segments below 1 become 1, sizes
    // below 0 become 0) and then rebuilds when designing or AutoRebuild is
    // set; an unchanged value does nothing.
    void SetObjectType(TXDirectObjectType Value);
    void SetPositionX(float Value) { Set_Value(Position[0], Value); }
    void SetPositionY(float Value) { Set_Value(Position[1], Value); }
    void SetPositionZ(float Value) { Set_Value(Position[2], Value); }
    void SetSegmentsX(int32_t Value) { Set_Value(Segments[0], std::max(Value, 1)); }
    void SetSegmentsY(int32_t Value) { Set_Value(Segments[1], std::max(Value, 1)); }
    void SetSegmentsZ(int32_t Value) { Set_Value(Segments[2], std::max(Value, 1)); }
    void SetSizeX(float Value) { Set_Value(Size[0], Value < 0 ? 0.0f : Value); }
    void SetSizeY(float Value) { Set_Value(Size[1], Value < 0 ? 0.0f : Value); }
    void SetSizeZ(float Value) { Set_Value(Size[2], Value < 0 ? 0.0f : Value); }
    void SetTextureFactor(float Value) { Set_Value(Texture_Factor, Value); }
    void SetIndexed(bool Value) { Set_Value(Is_Indexed, Value); }
    void SetAutoRebuild(bool Value) { Auto_Rebuild = Value; }
    void SetNegativeNormal(bool Value) { Set_Value(Negative_Normal, Value); }
    // Only for dxotUserDefined: at least 1 and at most 21845 (three indices
    // each within 65535); also sets NumIndices. Other values are ignored.
    void SetNumTriangles(int32_t Value);
    // Only for dxotUserDefined: 1 to 65535. Other values are ignored.
    void SetNumVertices(int32_t Value);
    // The index count follows the triangles: setting it does nothing.
    void SetNumIndices(int32_t) {}

    std::vector<TD3DVertex> Vertices;
    std::vector<uint16_t> Indices;
    TCalcPointEvent OnCalcPoint;
    TSomeEvent OnBeforeConstruct, OnSetData, OnAfterConstruct;
    // The class library's design state: changes then always rebuild.
    bool Designing = false;

private:
    template <typename T> void Set_Value(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    void Changed();
    void Compute_Counts();
    struct TPlane;
    void Build_Plane(const TPlane& Plane);
    void Build_Ring();
    void Put_Vertex(const TD3DVertex& Vertex);
    void Put_Index(int64_t Value);

    TXDirectObjectType Object_Type = TXDirectObjectType::dxotCube;
    float Position[3] = {0, 0, 0};
    int32_t Segments[3] = {1, 1, 1};
    float Size[3] = {1, 1, 1};
    float Texture_Factor = 1;
    bool Is_Indexed = false;
    bool Auto_Rebuild = true;
    bool Negative_Normal = false;
    int32_t Num_Triangles = 0, Num_Vertices = 0, Num_Indices = 0;
    int32_t Cell_Size_X = 0, Cell_Size_Z = 0;
    // Where the builders write next.
    size_t Next_Vertex = 0, Next_Index = 0;
};
