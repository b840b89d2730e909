#pragma once
// Kinds, sets and small helpers shared by the DirectX manager, its surfaces,
// textures, meshes and lights.

#include "media/platform/Surface_Device.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

enum class TdxSurfaceType : uint8_t {
    dxstEmptyImage,
    dxstEmptyTexture,
    dxstImage,
    dxstImageList,
    dxstTexture,
    dxstTextureList,
    dxstMipMaps
};
enum class TdxMemoryType : uint8_t { dxmtAuto, dxmtSystemMemory, dxmtVideoMemory };
enum class TddSurfaceDimension : uint8_t { sdFromFile, sdFromScreen, sdExact, sdFromWindow };

// Td3dTextr: a set held in one byte, bits 0 to 4.
using Td3dTextr = uint8_t;
enum : Td3dTextr {
    d3dTRANSPARENTWHITE = 1 << 0,
    d3dTRANSPARENTBLACK = 1 << 1,
    d3d16BITSPERPIXEL = 1 << 2,
    d3d32BITSPERPIXEL = 1 << 3,
    d3dCREATEWITHALPHA = 1 << 4,
};

struct TGUID {
    uint32_t D1 = 0;
    uint16_t D2 = 0, D3 = 0;
    uint8_t D4[8] = {};
};

struct TD3D_Vector {
    float X = 0, Y = 0, Z = 0;
};

// A vertex with position, normal and texture coordinates.
struct TD3D_Vertex {
    float X = 0, Y = 0, Z = 0;
    float NX = 0, NY = 0, NZ = 0;
    float TU = 0, TV = 0;
};

struct TD3D_Color_Value {
    float R = 0, G = 0, B = 0, A = 0;
};

struct TD3D_Material {
    TD3D_Color_Value Diffuse, Ambient, Specular, Emissive;
    float Power = 0;
};

// Fills Record with zero and stores its size in its first 32-bit field.
template <typename TRecord> void Zero_Record(TRecord& Record) {
    static_assert(std::is_trivially_copyable_v<TRecord> && sizeof(TRecord) >= sizeof(uint32_t));
    std::memset(static_cast<void*>(&Record), 0, sizeof Record);
    const auto size = static_cast<uint32_t>(sizeof Record);
    std::memcpy(static_cast<void*>(&Record), &size, sizeof size);
}

// A surface description with nothing set but Caps.
void Init_Surface_Desc(TSurface_Desc& Desc, uint32_t Caps);
void Init_Material(TD3D_Material& Material, float R, float G, float B, float A);
void Make_D3DVertex(const TD3D_Vector& Position, const TD3D_Vector& Normal, TD3D_Vertex& Vertex, float Tu, float Tv);
bool Compare_GUID(const TGUID& A, const TGUID& B);
// False exactly for the still-drawing answer.
bool DD_Not_Still_Drawing(TDevice_Result Result);
