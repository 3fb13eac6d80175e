#pragma once
// The slot of an opener (the opener rule in ARCHITECTURE.md): the function a higher area installs
// so that a lower one can open its window. The lower side keeps one slot per opener, of the
// opener's type, behind its own Registra / Existe / Muestra:
//
//     using Abridor = std::function<void(std::uint8_t TipoSesion, bool bNuevo)>;  // the header's
//
//     core::Ranura<Abridor>& ranura() {
//       static core::Ranura<Abridor> instalada;
//       return instalada;
//     }
//     void Registra(Abridor nuevo) { ranura().Registra(std::move(nuevo)); }
//     bool Existe() { return ranura().Existe(); }
//     bool Muestra(std::uint8_t TipoSesion, bool bNuevo) { return ranura().Abre(TipoSesion, bNuevo); }
#include <functional>
#include <utility>

namespace core {

template <class Abridor>
class Ranura;

template <class... Valores>
class Ranura<std::function<void(Valores...)>> {
 public:
  using Abridor = std::function<void(Valores...)>;

  // Installs the opener; an empty one removes it.
  void Registra(Abridor abre) { abre_ = std::move(abre); }
  bool Existe() const { return static_cast<bool>(abre_); }
  // Opens through the installed opener and answers True once it has returned; False, doing
  // nothing, without one. It runs a copy: the window may install another opener while it is open.
  bool Abre(Valores... valores) const {
    if (!abre_) return false;
    const Abridor abre = abre_;
    abre(valores...);
    return true;
  }

 private:
  Abridor abre_;
};

}  // namespace core
