// The members every concrete figure kind declares: construction from any figure, copies, the
// CQVBase object operations, validity, kind and coordinate type, Clear and Set from a figure.
#pragma once

#define PIXORIA_DECLARE_FIGURE_KIND(Class)                                                                             \
    Class(const Class& other);                                                                                         \
    explicit Class(const CQVFigure* figure);                                                                           \
    Class& operator=(const Class& other);                                                                              \
    ~Class() override;                                                                                                 \
    PIXORIA_DECLARE_OBJECT()                                                                                           \
    bool IsValid() const override;                                                                                     \
    using CQVFigure::Set;                                                                                              \
    void Clear() override;                                                                                             \
    bool IsFigureValid() const override;                                                                               \
    EFigureDeclType GetDeclType() const override;                                                                      \
    EFigureTemplateType GetTemplateType() const override;                                                              \
    CResult Set(const CQVFigure* figure) const override;
