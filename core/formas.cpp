/*
 * Helpers that windows call on their own controls: centring, picking a combo item by prefix,
 * clearing and selecting fields, numbering grid rows, the not-found reaction, key filtering and
 * blinking. Each works only through the control's own methods and the vb string functions.
 * Parpadea keeps its beat in a flag the caller holds, and the others keep nothing between calls.
 */
#include "core/formas.h"

#include <typeinfo>

#include "core/aviso.h"
#include "core/reloj.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

namespace Publico {

void CentraForma(forms::Form& forma) {
  const forms::Area area = forms::desktop().workArea();
  // Only a positive width and height are used. For an area at left 0 and 1000 wide, a window 300
  // wide gets left 350, while a window 1200 wide gets -100 and overhangs both sides.
  if (area.width <= 0 || area.height <= 0) return;
  // Each difference halved by integer division, truncated towards zero.
  forma.Move(area.left + (area.width - forma.Width()) / 2, area.top + (area.height - forma.Height()) / 2);
}

void BuscaCombo(forms::ComboBox& combo, std::string_view texto) {
  // Only trailing blanks are dropped, so "AB  " looks for items starting with "AB"; leading blanks
  // stay part of the prefix.
  const std::string buscado = vb::RTrim(texto);
  const std::int64_t n = vb::Len(buscado);
  if (combo.ListCount() > 0 && n > 0) {
    for (int i = 0; i < combo.ListCount(); ++i) {
      // The first match wins, so with items "AB1" and "AB2" the text "AB" picks index 0.
      if (vb::Left(combo.List(i), n) == buscado) {
        combo.ListIndex(i);
        return;
      }
    }
  }
  // This is reached on no items, an empty text or no match; the selection is cleared first, and
  // the edit text is set only where the combo style has one.
  combo.ListIndex(-1);
  if (combo.Style() != forms::vbComboDropdownList) combo.Text(buscado);
}

}  // namespace Publico

namespace Vizavaz_var {

// The kind comes from the sample, not the element, so a mismatched element makes the reference
// dynamic_cast below throw std::bad_cast.
void LimpiaControl(const forms::Control& muestra, forms::Control& elemento) {
  switch (muestra.kind()) {
    case forms::Kind::TextBox:
      dynamic_cast<forms::TextBox&>(elemento).Text("");
      break;
    case forms::Kind::Label:
      dynamic_cast<forms::Label&>(elemento).Caption("");
      break;
    case forms::Kind::NumberBox:
      dynamic_cast<forms::NumberBox&>(elemento).Text("0");
      break;
    case forms::Kind::DateBox:
      dynamic_cast<forms::DateBox&>(elemento).Text(vb::Format(vb::Variant(core::Hoy()), "dd/mm/yyyy"));
      break;
    default:
      break;
  }
}

namespace {

template <class C>
void selecciona(C& c, bool todo) {
  // The caret goes to 0 first; the length is set only when the whole text is wanted, otherwise
  // just the caret moves.
  c.SelStart(0);
  if (todo) c.SelLength(static_cast<int>(vb::Len(c.Text())));
}

}  // namespace

void SeleccionaTexto(forms::Control& control) {
  // A field counts as filled when vb::Val of its text is not 0, so "0" or an empty field leaves
  // only the caret at the start.
  auto conNumero = [](const std::string& texto) { return vb::Val(texto) != 0.0; };
  if (auto* t = dynamic_cast<forms::TextBox*>(&control)) {
    selecciona(*t, true);
  } else if (auto* n = dynamic_cast<forms::NumberBox*>(&control)) {
    selecciona(*n, conNumero(n->Text()));
  } else if (auto* d = dynamic_cast<forms::DateBox*>(&control)) {
    selecciona(*d, conNumero(d->Text()));
  } else if (auto* h = dynamic_cast<forms::TimeBox*>(&control)) {
    selecciona(*h, conNumero(h->Text()));
  } else if (auto* c = dynamic_cast<forms::ComboBox*>(&control)) {
    selecciona(*c, conNumero(c->Text()));
  } else if (auto* m = dynamic_cast<forms::MaskEdBox*>(&control)) {
    selecciona(*m, conNumero(m->Text()));
  } else {
    // Any other control type raises std::bad_cast, the same error a failed reference cast gives.
    throw std::bad_cast();
  }
}

void NumeraRenglones(forms::Grid& grid, forms::XArray& arreglo) {
  // UpperBound(1) is the last row index: with rows 0 to 2, column 0 receives 1, 2 and 3, and an
  // empty array (bound -1) writes nothing but is still refreshed.
  for (int r = 0; r <= arreglo.UpperBound(1); ++r) arreglo(r, 0) = vb::Variant(r + 1);
  grid.Refresh();
}

void NoEncontrado(forms::TextBox& texto, forms::Label& etiqueta) {
  // Each step runs in its own try, so a failed message or focus change does not stop the clearing
  // that follows it.
  auto intenta = [](auto&& paso) {
    try {
      paso();
    } catch (const std::exception&) {
    }
  };
  intenta([] { Publico::Aviso("No encontré el registro", forms::vbInformation); });
  intenta([&] { texto.Text(""); });
  intenta([&] { texto.SetFocus(); });
  intenta([&] {
    if (!etiqueta.Caption().empty()) etiqueta.Caption("");
  });
}

int FiltraTecla(std::string_view permitidos, int keyAscii) {
  // Code 8 is Backspace; it is checked before the empty-list test, so erasing works with any
  // `permitidos`.
  if (keyAscii == 8) return keyAscii;
  if (permitidos.empty() || keyAscii <= 0 || keyAscii > 255) return 0;
  const std::string tecla = vb::Chr(keyAscii);
  if (vb::InStr(1, permitidos, tecla) == 0) return 0;
  // For example, with `permitidos` "abc", the key 'b' (98) comes back as 'B' (66), while the key
  // 'B' is not found and becomes 0.
  return vb::Asc(vb::UCase(tecla));
}

void Parpadea(forms::Form& forma, bool& encendido) {
  // A true flag paints the system colour and a false one paints red; the flag flips after
  // painting, so the next call does the other.
  forma.BackColor(encendido ? forms::vbActiveBorder : forms::vbRed);
  encendido = !encendido;
  forma.Refresh();
}

}  // namespace Vizavaz_var
