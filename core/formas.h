#pragma once
// The shared helpers every window calls on its own controls: centring itself, clearing a control
// array, selecting a field's text on focus, numbering grid rows, the reaction to a key that finds
// no record, picking a combo item by its leading text and filtering keystrokes. None keeps state.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"

namespace Publico {

// Centres the window in the desktop's work area (the screen less the task bar), keeping its size;
// nothing when the desktop reports no work area.
void CentraForma(forms::Form& forma);
// Selects the first item whose first characters are `texto` without trailing blanks (exact
// case). With no match, no items or an empty text the choice is cleared and, on a combo that is
// not a drop-down list, the trimmed text becomes its edit text.
void BuscaCombo(forms::ComboBox& combo, std::string_view texto);

}  // namespace Publico

namespace Vizavaz_var {

// Clears one element of a control array the way `muestra`'s kind is cleared: a text box gets "",
// a label caption "", a number box 0, a date box today's date; other kinds are left alone.
// Raises std::bad_cast when the element is not of the sample's kind.
void LimpiaControl(const forms::Control& muestra, forms::Control& elemento);

// Clears the elements 0 (1 when `saltaPrimero` is non-zero) to `cuenta` - 1 of `arreglo`
// according to the kind of `muestra`. A missing element raises the array's error.
template <class T>
void LimpiaControles(std::int16_t cuenta, const forms::Control& muestra, const forms::ControlArray<T>& arreglo,
                     std::int16_t saltaPrimero) {
  for (int i = saltaPrimero != 0 ? 1 : 0; i < cuenta; ++i) LimpiaControl(muestra, arreglo[i]);
}

// The focus handler of input fields: the caret to the start, then the whole text selected; a
// field other than a text box is selected only when its text's number is not 0.
void SeleccionaTexto(forms::Control& control);
// Writes each row's position (from 1) into column 0 of `arreglo` and refreshes the grid.
void NumeraRenglones(forms::Grid& grid, forms::XArray& arreglo);
// A key look-up that found nothing: "No encontré el registro" (information, OK, "Velquor"), then
// the text box is emptied and takes the focus, and a non-empty label is emptied. Each step that
// fails is skipped.
void NoEncontrado(forms::TextBox& texto, forms::Label& etiqueta);
// The key-press filter: Backspace passes; a key among `permitidos` (exact case) comes back as its
// upper-case code; any other key, and every key when `permitidos` is empty, becomes 0 (dropped).
int FiltraTecla(std::string_view permitidos, int keyAscii);
// One beat of a blinking notice: the window's background turns red, then back to the system's
// colour, on alternate calls; `encendido` remembers which beat comes next.
void Parpadea(forms::Form& forma, bool& encendido);

}  // namespace Vizavaz_var
