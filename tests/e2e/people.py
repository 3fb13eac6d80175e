"""What every person of the desk does the same way: signing in and identifying again."""

from desktop import Failure, _children
from keyboard import letter_of, named

# The caption of the list of a salesperson's expired open plans, which the main window shows as
# it opens when he has any (it ends with the configured number of days).
EXPIRED_PLANS = "Zentrolias Pendientes Con antigüedad mayor a "


def sign_in(d, user, password, keys=None):
    """Signs in at the login window, reads the version notices and leaves the list of his expired
    plans when the main window shows it; returns the main window. With `keys` (keyboard.Keys),
    all of it with the keyboard alone."""
    login = d.window("Zentrolia")
    if keys is None:
        login.box("Usuario:").type(user)
        login.box("Contraseña:").type(password, expect="*" * len(password))
        d.press("Enter", step=f"sign in as {user}")
    else:
        _log_in_by_keys(d, keys, login, user, password)
    notices = d.window("Notas Versión")
    if keys is None:
        notices.button("Aceptar").click(step="read the notices")
    else:
        keys.press(notices, named("Aceptar", "push button"), "Aceptar of the notices")
    expired = []

    def settled():
        windows = d.windows()
        expired[:] = [w for w in windows if w.name.startswith(EXPIRED_PLANS)]
        return bool(expired) or (len(windows) == 1 and _is_main(windows[0]))

    d.wait_until(settled, "the main window or the expired plans",
                 lambda: f"windows: {[w.name for w in d.windows()]}")
    if expired:
        if keys is None:
            expired[0].button("Salir").click(step="leave the expired plans")
        else:
            keys.press(expired[0], named("Salir", "push button"), "Salir of the expired plans")
    return main_window(d)


def _log_in_by_keys(d, keys, window, user, password):
    """The user's id typed where the window puts the focus (its "Usuario:"), Tab, the password,
    Enter."""
    d.wait_until(lambda: window.box("Usuario:").focused, f"the focus in Usuario: of {window.what}")
    keys.type(user)
    keys.tab_to(window, named("Contraseña:", ("text", "password text")), "Contraseña:")
    keys.type(password)
    want = "*" * len(password)
    d.wait_until(lambda: window.box("Contraseña:").text == want, "the password typed")
    keys.key("Return")
    d.picture(f"{user} signs in")


def _is_main(window):
    return window.role == "frame" and any(c.get_role_name() == "menu bar" for c in _children(window.acc))


def main_window(d):
    """The main window, once it is the only window on the screen: the one with the menu bar."""
    main = []

    def shown():
        windows = d.windows()
        main[:] = [w for w in windows if _is_main(w)]
        return len(main) == 1 and len(windows) == 1

    d.wait_until(shown, "the main window alone", lambda: f"windows: {[w.name for w in d.windows()]}")
    return main[0]


def re_identify(d, user, password, keys=None):
    """Answers the main window's re-identification with the user's id and password (with `keys`,
    by the keyboard alone)."""
    window = d.window("Introduzca Usuario y Contraseña")
    if keys is not None:
        _log_in_by_keys(d, keys, window, user, password)
        return
    window.box("Usuario:").type(user)
    window.box("Contraseña:").type(password, expect="*" * len(password))
    d.press("Enter", step=f"{user} identifies again")


def sign_out(d, keys=None):
    """Leaves the program by its menu's "Salir" (with `keys`, by its letter) and waits until it
    has ended, so that the next person starts it again."""
    main_window(d)
    salir = d.find("Salir", role=("menu item", "menu"), within=d.find("", role="menu bar"))
    if keys is None:
        salir.click(step="leave the program")
    else:
        keys.key(f"alt+{letter_of(salir.acc)}")
    status = d.wait_for_end("the program to end")
    if status != 0:
        raise Failure(d.failed(f"the program ended with status {status}"))


def expect_row(d, what, statement, want):
    """The first row `statement` reads is `want` (texts as the database prints them)."""
    rows = d.sql(statement)
    got = rows[0] if rows else None
    if got != want:
        raise Failure(d.failed(f"{what}: the database holds {got}, not {want}\n  ({statement})"))
