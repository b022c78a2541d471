// The codes by which figures tell their kind and coordinate type, and the small enumerations that the
// figure interface takes as arguments.
#pragma once

namespace PixoriaLib
{
namespace Foundation
{
// The kind of a figure (GetDeclType). Several classes may share one kind: the B-spline reports the
// point array's, the 3D vector and direction the 3D point's.
enum EFigureDeclType : int
{
    EFigureDeclType_Unknown = 0,
    EFigureDeclType_Point = 1,
    EFigureDeclType_Line = 2,
    EFigureDeclType_Rect = 3,
    EFigureDeclType_RoundRect = 4,
    EFigureDeclType_Quad = 5,
    EFigureDeclType_Circle = 6,
    EFigureDeclType_Ellipse = 7,
    EFigureDeclType_CubicSpline = 8,
    EFigureDeclType_ComplexRegion = 9,
    EFigureDeclType_FigureArray = 10,
    EFigureDeclType_Doughnut = 11,
    EFigureDeclType_Scalar = 12,
    EFigureDeclType_Region = 13,
    EFigureDeclType_PointArray = 14,
    EFigureDeclType_BezierQuadraticCurve = 15,
    EFigureDeclType_BezierCubicCurve = 16,
    EFigureDeclType_BezierQuarticCurve = 17,
    EFigureDeclType_FigureText = 18,
    EFigureDeclType_Point3 = 19,
    EFigureDeclType_Point4 = 20,
    EFigureDeclType_Line3 = 21,
    EFigureDeclType_Quad3 = 22,
    EFigureDeclType_Frustum3 = 23,
    EFigureDeclType_Triangle3 = 24,
    EFigureDeclType_TriangularSolid3 = 25,
    EFigureDeclType_QuadrilateralSolid3 = 26,
    EFigureDeclType_Triangle = 27,
    EFigureDeclType_PointArray3 = 28,
    EFigureDeclType_Polyline3 = 29,
    EFigureDeclType_Circle3 = 30,
    EFigureDeclType_Cone3 = 31,
    EFigureDeclType_Cylinder3 = 32,
    EFigureDeclType_Sphere3 = 33,
    EFigureDeclType_FigureText3 = 34
};

// The coordinate type of a figure (GetTemplateType). The values are single bits so that a collection
// can report the OR of its elements' types.
enum EFigureTemplateType : int
{
    EFigureTemplateType_None = 0,
    EFigureTemplateType_Int = 1,
    EFigureTemplateType_LongLong = 2,
    EFigureTemplateType_Float = 4,
    EFigureTemplateType_Double = 8
};

// What IsSpecEqual compares; the flags combine by OR.
enum EFigureSpecCompareType : int
{
    EFigureSpecCompareType_Geometry = 1,
    EFigureSpecCompareType_Name = 2,
    EFigureSpecCompareType_Attribute = 4,
    EFigureSpecCompareType_UserAttribute = 8,
    EFigureSpecCompareType_All = 15
};

// Which representative point a figure contributes.
enum ECenterType : int
{
    ECenterType_RectangleBoundaryCenter = 0,
    ECenterType_CenterOfGravity = 1,
    ECenterType_MinimumEnclosingRectangle = 2
};

// Flip mirrors x about the pivot's x (horizontal), y about its y (vertical), or both.
enum EFigureFlipDirection : int
{
    EFigureFlipDirection_Horizontal = 1,
    EFigureFlipDirection_Vertical = 2,
    EFigureFlipDirection_Both = 3
};

// The mapping that Warp learns from its control points.
enum EWarpingType : int
{
    EWarpingType_Perspective = 0,
    EWarpingType_Bilinear = 1,
    EWarpingType_Bicubic = 2,
    EWarpingType_Lanczos = 3,
    EWarpingType_ThinPlate = 4
};

// Which vertices a vertex count includes; the root does not look at it, the point counts none for
// EIncludingRegionType_Exclude.
enum EIncludingRegionType : int
{
    EIncludingRegionType_All = 0,
    EIncludingRegionType_Include = 1,
    EIncludingRegionType_Exclude = 2
};

// The structuring element of the morphology served by registered image-processing functions.
enum EMorphologyKernelShape : int
{
    EMorphologyKernelShape_Rectangle = 0,
    EMorphologyKernelShape_Rhombus = 1,
    EMorphologyKernelShape_Circle = 2
};

// What a partial sweep of a circle or ellipse covers: the arc alone, the segment its chord cuts off,
// or the sector reaching to the centre.
enum ERadialShapeType : int
{
    ERadialShapeType_Arc = 0,
    ERadialShapeType_Segment = 1,
    ERadialShapeType_Sector = 2
};

// The pen styles of the drawing attribute; the attribute accepts 0 to 9.
enum EAttributeDrawingPenStyle : int
{
    EAttributeDrawingPenStyle_Solid = 0,
    EAttributeDrawingPenStyle_Dash = 1,
    EAttributeDrawingPenStyle_Dot = 2,
    EAttributeDrawingPenStyle_DashDot = 3,
    EAttributeDrawingPenStyle_DashDotDot = 4,
    EAttributeDrawingPenStyle_Last = 9
};

// The settings of a text figure's font, by their is-set index.
enum EFigureTextAttributeParameters : int
{
    EFigureTextAttributeParameters_FontSize = 0,
    EFigureTextAttributeParameters_RealSize = 1,
    EFigureTextAttributeParameters_Angle = 2,
    EFigureTextAttributeParameters_Alignment = 3,
    EFigureTextAttributeParameters_FontName = 4,
    EFigureTextAttributeParameters_FontWeight = 5,
    EFigureTextAttributeParameters_Italic = 6
};
} // namespace Foundation
} // namespace PixoriaLib
