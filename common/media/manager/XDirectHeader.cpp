/*
 * Small helpers for the manager: each resets a surface description or material to all zero before
 * setting the fields given, builds a vertex from position, normal and texture coordinates,
 * compares GUIDs, or tests a device result.
 */
#include "media/manager/XDirectHeader.h"

void Init_Surface_Desc(TSurface_Desc& Desc, uint32_t Caps) {
    Desc = TSurface_Desc{};
    Desc.Caps.Caps = Caps;
}

void Init_Material(TD3D_Material& Material, float R, float G, float B, float A) {
    Material = TD3D_Material{};
    Material.Diffuse = {R, G, B, A};
    Material.Ambient = {R, G, B, A};
}

void Make_D3DVertex(const TD3D_Vector& Position, const TD3D_Vector& Normal, TD3D_Vertex& Vertex, float Tu, float Tv) {
    Vertex = {Position.X, Position.Y, Position.Z, Normal.X, Normal.Y, Normal.Z, Tu, Tv};
}

// Equal only when all four parts match, with D4's eight bytes compared as one block.
bool Compare_GUID(const TGUID& A, const TGUID& B) {
    return A.D1 == B.D1 && A.D2 == B.D2 && A.D3 == B.D3 && std::memcmp(A.D4, B.D4, sizeof A.D4) == 0;
}

bool DD_Not_Still_Drawing(TDevice_Result Result) { return Result != Device_Still_Drawing; }
