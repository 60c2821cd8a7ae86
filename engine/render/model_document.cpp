/*
 * Registers the names by which the type description knows the fields of a model document and the
 * values of `Form`. Nothing is checked here: `Model::Builder` tests skin numbers and paints when a
 * model is built.
 */
#include "engine/render/model_document.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane {

void DescribeEnum(Enum<Form>& form) {
  form.Add(Form::Ball, "Ball");
  form.Add(Form::Box, "Box");
  form.Add(Form::Cylinder, "Cylinder");
  form.Add(Form::Ring, "Ring");
}

void Pattern::Describe(Type<Pattern>& type) {
  type.Field("Color", &Pattern::Color);
  type.Field("Frequency", &Pattern::Frequency);
  type.Field("Offset", &Pattern::Offset);
  type.Field("Radius", &Pattern::Radius);
  type.Field("Warp", &Pattern::Warp);
}

// When `Model` is set, the builder uses only `Skin`, the placement, the repeats and `Skins`; form,
// paint, rounding and finish are passed over.
void ShapeDocument::Describe(Type<ShapeDocument>& type) {
  type.Field("Form", &ShapeDocument::Form);
  type.Field("Model", &ShapeDocument::Model);
  type.Field("Skin", &ShapeDocument::Skin);
  type.Field("At", &ShapeDocument::At);
  type.Field("Size", &ShapeDocument::Size);
  type.Field("Turn", &ShapeDocument::Turn);
  type.Field("Round", &ShapeDocument::Round);
  type.Field("Taper", &ShapeDocument::Taper);
  type.Field("Paint", &ShapeDocument::Paint);
  type.Field("Gloss", &ShapeDocument::Gloss);
  type.Field("Flatness", &ShapeDocument::Flatness);
  type.Field("Glow", &ShapeDocument::Glow);
  type.Field("Mirror", &ShapeDocument::Mirror);
  type.Field("Around", &ShapeDocument::Around);
  type.Field("Copies", &ShapeDocument::Copies);
  type.Field("Step", &ShapeDocument::Step);
  type.Field("Skins", &ShapeDocument::Skins);
}

// `Parts` holds the same type, so parts nest freely. `Scale` is a single number, so a turned child
// isn't skewed by its parent.
void PartDocument::Describe(Type<PartDocument>& type) {
  type.Field("Name", &PartDocument::Name);
  type.Field("At", &PartDocument::At);
  type.Field("Turn", &PartDocument::Turn);
  type.Field("Scale", &PartDocument::Scale);
  type.Field("Mirror", &PartDocument::Mirror);
  type.Field("Shapes", &PartDocument::Shapes);
  type.Field("Parts", &PartDocument::Parts);
}

void SkinDocument::Describe(Type<SkinDocument>& type) {
  type.Field("Palette", &SkinDocument::Palette);
  type.Field("Patterns", &SkinDocument::Patterns);
}

// Being a part and a skin at once lets the builder treat a model as the root of its tree and as
// its own weakest set of paints.
void ModelDocument::Describe(Type<ModelDocument>& type) {
  type.Bases<PartDocument, SkinDocument>();
  type.Field("Skins", &ModelDocument::Skins);
}

}  // namespace Kelvane
