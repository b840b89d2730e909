#pragma once
// The constant tables of the stream scrambler (Encrypt.h). They only keep a
// compiled map's texts and numbers from being read at a glance in a file
// viewer; they protect nothing and are no secret. A stream reads back only
// with the very tables it was written with, so changing any value here makes
// every file written before unreadable.

#include <array>
#include <cstdint>
#include <string_view>

// The ten key pieces, 45 printable characters each; Get_Key_Piece_Text
// (Path_Settings.h) answers piece i as element i - 1.
inline constexpr std::array<std::string_view, 10> Key_Piece_Texts = {
    "+[<jgtc`6rC)qy(_dJmWK&vxZmZ3qO24[b:i|lX(0/_@q",
    "=fT/Q''l([r7HR3$P65Y[8[`]Th=hm!*U6{9~>H[4Q;re",
    "nUE#fw098!I>nb`*C3;_dc_1%@o109mxD3^n<WU-o+XAr",
    "8zm{pi`;=b;zgP}7*mnCsHq8|4]7=Dw^wW'P`hI#PhFb<",
    "iuJid;}K97Zf`3~Un^MHJzc5/s'U/*L%(#K22MlXE}cS;",
    "|F6~8U^pv9L#AX#uuK~e2(x=+CKZg'UXGU[+Ea+.a(78{",
    "M@4:MPY6$sI9$)#}C|1N&oC_H'^f);-iyJ$e*At$E=I>!",
    "C_:*o+,+a<yRB%T~O&sf)C_,Fx5Dym=i>Ov;MJklW'wC>",
    "8F@vd>'f)Cew5neM*dm4#%]RvDR2s|X4EcOQPu=P%b`{D",
    "DxWv3*<j*~k[sz%/yXQFcisi$zLG7X&YNsr@=[;3@H]e4",
};

inline constexpr int32_t Key_Piece_Length = 45;

// Piece number r (1..10) of the key text is stored piece
// Key_Piece_Permutation[r]; element 0 is unused.
inline constexpr std::array<int32_t, 11> Key_Piece_Permutation = {0, 9, 8, 1, 2, 3, 4, 5, 6, 7, 10};

// The step between piece numbers of the key text, by key selector 0..10.
// Every step is prime to 10, so each key text holds all ten pieces.
inline constexpr std::array<int32_t, 11> Key_Step_Table = {3, 3, 9, 9, 1, 7, 9, 3, 9, 7, 3};

// The keystream numbers of each key selector 0..10, used in turn.
inline constexpr std::array<std::array<int32_t, 10>, 11> Keystream_Table = {{
    {56082, 11648, 65699, 79918, 83561, 54569, 95543, 46033, 67147, 68487},
    {37701, 30984, 93200, 6994, 15205, 91066, 99850, 70740, 78991, 45575},
    {6247, 31109, 23190, 48632, 70910, 34665, 67239, 77548, 70160, 15036},
    {52646, 98315, 2348, 98539, 16946, 14452, 99248, 57159, 99036, 32447},
    {57978, 36775, 88005, 2734, 8, 52918, 87226, 37034, 87664, 857},
    {4841, 73643, 40062, 51408, 5829, 67447, 85627, 74152, 21249, 79327},
    {13258, 99008, 21187, 79236, 56102, 25155, 51423, 32862, 76040, 98756},
    {46492, 93862, 60957, 89247, 1484, 64261, 51947, 39908, 37320, 94579},
    {1558, 97955, 66691, 78936, 98973, 80723, 78659, 8622, 71622, 42693},
    {62634, 60405, 98151, 46689, 25722, 46670, 63278, 4376, 29784, 47387},
    {92614, 66069, 61357, 27040, 26904, 9709, 70151, 91408, 98366, 24709},
}};
