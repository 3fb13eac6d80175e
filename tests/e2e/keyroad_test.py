"""The road of a new sale (the README's road, road_test.py's legs) walked with the keyboard alone,
as by a person who never takes the mouse: every key comes from the virtual display's keyboard
(xdotool), the accessibility bus is only read (what the windows show, where the focus is), and
no pointer and no accessible action is used anywhere, the sign-ins included. Each leg ends on
what the database holds, with road_test.py's checks.

On the way, every window the road opens from another window is walked round as keys_test.py
walks the windows of the menu: Tab round its controls and Shift+Tab back, the focus never on a
control that is disabled or not showing and coming back to where it started. The serial search,
which has no button, is left once with Escape before the unit is taken from it."""

import subprocess
import sys
import time
import unittest

from desktop import Atspi, Desktop, Failure, _name, _role
from keyboard import Keys, controls_of, has_focus, named
from keys_test import Walk
from newcomer_test import NEWCOMER
from people import re_identify, sign_in, sign_out
from road_test import (DELIVERY_PAPERS, EDITOR, PRINTER, RIBBON, Sale, captured, credit_approved, delivered,
                       delivery_date, invoice, sales_approved)
from walk_test import window_set

# The newcomer's sale: MARIA GONZALEZ RUIZ buys the demo's free K3 with her receipt 5105.
SALE = NEWCOMER
REVIEW = "Consulta del Zentrolia"
CONFIRM_REVIEWED = "CONFIRMO LA REVISIÓN DE ANTICIPOS PARA ESTA OPERACIÓN"


def checked(acc):
    return acc.get_state_set().contains(Atspi.StateType.CHECKED)


class Person:
    """A person of the road at the keyboard, and what the Tab walks of the windows met on the way
    found."""

    def __init__(self, d, keys):
        self.d, self.keys = d, keys
        self.problems, self.log = [], []

    def walk_round(self, where, window):
        """Tab round `window` and Shift+Tab back (keys_test.py's round); the focus ends where it
        started."""
        Walk(self.d, self.keys, where, window, self.problems, self.log).tab_round()

    def tab_to(self, window, name, role):
        return self.keys.tab_to(window, named(name, role), f"{role} {name!r}")

    def press(self, window, name, role="push button"):
        self.keys.press(window, named(name, role), repr(name))

    def tick(self, window, name):
        """Ticks the check box `name` (its letter, or Tab to it and Space)."""
        self.press(window, name, "check box")
        box = window.find(name, role="check box")
        self.d.wait_until(lambda: checked(box.acc), f"{name!r} ticked")

    def option(self, window, group_stop, arrow, name):
        """Chooses the option `name` of a group with the arrow `arrow`, from the group's stop
        (its chosen option, `group_stop`) reached by Tab."""
        self.tab_to(window, group_stop, "radio button")
        self.keys.key(arrow)
        option = window.find(name, role="radio button")
        self.d.wait_until(lambda: checked(option.acc) and has_focus(option.acc), f"{name!r} chosen by {arrow}")
        self.d.picture(f"choose {name}")

    def page(self, window, tab):
        """Brings the page `tab` of the window's tab bar from wherever the focus is in the window:
        Ctrl+Tab to the pages after the one shown, Ctrl+Shift+Tab to those before it."""
        controls = controls_of(window)
        bar = next((a for a in controls if _role(a) == "page tab list"), None)
        if bar is None:
            raise Failure(self.d.failed(f"{window.what} shows no tab bar"))
        tabs = [_name(a) for a in controls if _role(a) == "page tab"]
        for _ in range(len(tabs)):
            if _name(bar) == tab:
                break
            shown = _name(bar)
            self.keys.key("ctrl+Tab" if tabs.index(tab) > tabs.index(shown) else "ctrl+shift+Tab")
            self.d.shows_within(lambda: _name(bar) != shown, 3)
        if _name(bar) != tab:
            raise Failure(self.d.failed(f"Ctrl+Tab never brings the page {tab!r} of {window.what}"))
        self.keys.moved()  # the focus settles on the page
        self.d.picture(f"page {tab}")

    def to_cell(self, window, grid, text, col=0, to_col=None):
        """Tab into `grid`, then the arrows to its row showing `text` (in column `col`) and, given
        `to_col`, to that column."""
        self.keys.tab_to(window, lambda a: a == grid.acc or a.get_parent() == grid.acc, grid.what)
        row = grid.row_with(text, col=col)
        for _ in range(len(grid.rows()) + Atspi.Table.get_n_columns(grid.acc) + 1):
            now = current_cell(grid)
            if now is not None and now[0] == row and to_col in (None, now[1]):
                return
            if now is None or now[0] != row:
                self.keys.key("Down" if now is None or now[0] < row else "Up")
            else:
                self.keys.key("Right" if now[1] < to_col else "Left")
            self.d.shows_within(lambda: current_cell(grid) != now, 3)
        raise Failure(self.d.failed(f"the arrows never reach the row {text!r} of {grid.what}"))

    def open_row(self, window, grid, text, col=0):
        """Opens the row of `grid` showing `text` with Enter."""
        self.to_cell(window, grid, text, col)
        self.keys.key("Return")
        self.d.picture(f"Enter on {text}")

    def wait_text(self, element, want, what):
        self.d.wait_until(lambda: element.text == want, f"{what} showing {want!r}",
                          lambda: f"it shows {element.text!r}")

    def wait_amount(self, element, amount, what):
        """Waits until the amount box `element` holds `amount`: formatted ("389,900.00"), or as
        typed while it has the focus ("389900")."""
        def holds():
            try:
                return float(element.text.replace(",", "")) == amount
            except ValueError:
                return False

        self.d.wait_until(holds, f"{what} holding {Sale.shown(amount)}", lambda: f"it shows {element.text!r}")

    def leave(self, window):
        """Closes `window` (a list inside the main window) with Escape."""
        self.keys.key("Escape")
        self.d.wait_until(lambda: window.acc not in window_set(self.d), f"{window.what} to close with Escape")


def current_cell(grid):
    """The cell of `grid` that is chosen (selected), as (row, column), or None."""
    for r in range(Atspi.Table.get_n_rows(grid.acc)):
        for c in range(Atspi.Table.get_n_columns(grid.acc)):
            cell = Atspi.Table.get_accessible_at(grid.acc, r, c)
            if cell is not None and cell.get_state_set().contains(Atspi.StateType.SELECTED):
                return r, c
    return None


def beside(acc, other):
    """Whether `acc` stands on the same line of the window as `other` (a button after its box)."""
    a, b = (x.get_extents(Atspi.CoordType.SCREEN) for x in (acc, other))
    return abs((a.y + a.height // 2) - (b.y + b.height // 2)) < max(a.height, b.height) // 2


def capture(person, sale=SALE):
    """The salesperson captures the plan of `sale`; returns its number, as the box says it."""
    d, keys = person.d, person.keys
    sign_in(d, "VENTAS1", "ventas1", keys)
    keys.menu("Zentrolia > Captura")
    re_identify(d, "VENTAS1", "ventas1", keys)
    editor = d.window(EDITOR)

    # A new plan, paid cash.
    keys.choose(person.tab_to(editor, "Tipo de Operación", "combo box"), "1 - CONTADO")
    person.press(editor, "Procesar")

    # The customer, found by name where "Procesar" leaves the focus: Enter looks him up.
    d.wait_until(lambda: has_focus(editor.find("Nombre", role="combo box").acc), "the focus in Nombre")
    keys.type(sale.customer_search)
    keys.key("Return")
    person.tab_to(editor, "Clave", "text")
    person.wait_text(editor.box("Clave"), sale.customer_key, "the customer's key")

    # The unit, from the serial search the "..." of the page "Unidad" opens: walked round and left
    # with Escape, then opened again to take the unit with Enter.
    person.page(editor, "Unidad")
    for leaving in (True, False):
        person.press(editor, "...")
        picker = d.window("Búsqueda por No. de Serie")
        if leaving:
            person.walk_round("Captura > Unidad > ...", picker)
            person.leave(picker)
    person.tab_to(picker, "txt_catalogos", "text")
    keys.type(sale.serial[:8])
    keys.key("Return")
    person.open_row(picker, picker.find("lst_unidad", role="tree"), sale.serial)
    person.wait_text(editor.box("Serie"), sale.serial, "the unit's serial in the plan")

    # Its price, from the price list valid today, which F4 in the price box opens.
    person.page(editor, "Importes")
    person.tab_to(editor, "Precio de Venta", "text")
    keys.key("F4")
    prices = d.window("Lista de Precios")
    person.walk_round("Captura > Importes > Precio de Venta", prices)
    person.open_row(prices, prices.grid("TDBGrid1"), "LP-VIG", col=4)
    person.wait_amount(prices.box("numeros(1)"), sale.price, "the list price")
    person.press(prices, "Seleccionar")
    person.wait_amount(editor.box("Precio de Venta"), sale.price, "the price in the plan")

    # The down payment: the customer's receipt from the cash desk, ticked with Space in its list.
    down_payment = editor.box("Anticipo").acc
    keys.tab_to(editor, lambda a: named("...", "push button")(a) and beside(a, down_payment), "the receipts' ...")
    keys.key("space")
    receipts = editor.grid("TDBGrid1")
    person.to_cell(editor, receipts, sale.receipt, col=2, to_col=1)
    keys.key("space")
    ticked = receipts.cell(receipts.row_with(sale.receipt, col=2), 1)
    d.wait_until(lambda: checked(ticked.acc), f"the receipt {sale.receipt} ticked")
    person.press(editor, "Seleccionar")
    person.wait_amount(editor.box("Anticipo"), sale.down_payment, "the down payment in the plan")

    # The rest is paid on delivery, with the invoice's payment method and use.
    person.tab_to(editor, "Contado/Entrega", "text")
    keys.type(str(sale.on_delivery))
    keys.choose(person.tab_to(editor, "Método Pago", "combo box"), "PUE - PAGO EN UNA SOLA EXHIBICION")
    keys.choose(person.tab_to(editor, "Uso CFDI", "combo box"), "G03   - GASTOS EN GENERAL")

    # Saved, confirmed, not printed.
    person.press(editor, "Guardar")
    keys.answer("Están Correctos los Datos?", "Sí")
    said = keys.answer("Se Agregó el Zentrolia No. ", "Aceptar")
    number = int(said[len("Se Agregó el Zentrolia No. "):].strip())
    keys.answer(f"¿Desea imprimir el Zentrolia No. {number}", "No")
    person.press(editor, "Salir")
    keys.answer("Desea Salir de la Ventana?", "Sí")
    sign_out(d, keys)
    captured(d, number, sale)
    return number


def authorisation(person, who, menu, caption, number, sale=SALE):
    """A manager (`who`: user and password) opens plan `number` from the pending plans of his
    work list and authorises it in the review window, confirming in the payments window that
    the down payments were reviewed; the list's authorised plans then show it."""
    d, keys = person.d, person.keys
    sign_in(d, *who, keys)
    keys.menu(menu)
    work_list = d.window(caption)
    person.open_row(work_list, work_list.find("TDBList1", role="tree"), str(number))
    review = d.window(REVIEW)
    person.wait_text(review.box("Zentrolia"), str(number), "the plan's number in the review window")
    person.walk_round(f"{menu} > Enter", review)
    person.page(review, "Importes")
    for box, amount in (("Anticipos", sale.down_payment), ("Contado/Enganche", sale.on_delivery)):
        person.wait_amount(review.box(box), amount, box)

    person.press(review, "Autoriza", RIBBON)
    payments = d.window("Pagos Zentrolia")
    person.walk_round(f"{menu} > Autoriza", payments)
    payments.grid("listPagos").row_with(sale.receipt, col=1)
    person.tick(payments, CONFIRM_REVIEWED)
    person.press(payments, "Salir")
    keys.answer("Desea Autorizar el Zentrolia?", "Sí")
    d.wait_until(lambda: review.acc not in window_set(d), "the review window to close")

    person.option(work_list, "Pendientes", "Right", "Autorizados")
    work_list.find("TDBList1", role="tree").row_with(str(number), col=0)
    person.leave(work_list)
    sign_out(d, keys)


def delivery(person, number, factura, folio, sale=SALE):
    """The administrator finds the invoice among those not delivered and opens it with Enter,
    opens the exit pass, ticks its papers, chooses "Contado" with the arrows, gives the invoice's
    folio as the original invoice's reference in the delivery file, saves the pass, confirms the
    delivery today and prints the papers on the demo's print queue; the invoice then leaves the
    list of those not delivered for that of those delivered."""
    d, keys = person.d, person.keys
    sign_in(d, "ADMIN", "admin123", keys)
    keys.menu("Zentrolia > Trámite de Entrega de Unidades > Administrador de Ventas")
    invoices_window = d.window("Lista de Facturas de Unidades")
    person.press(invoices_window, "Buscar")
    invoices = invoices_window.find("listFacturas", role="tree")
    person.open_row(invoices_window, invoices, folio)

    view = d.window(f"Entrega de Unidad Factura: {folio}")
    view.find("UNIDAD NO ENTREGADA", role=("frame", "panel"))  # its status
    person.wait_text(view.box("Zentrolia"), str(number), "the plan's number in the delivery window")
    person.walk_round("Administrador de Ventas > Enter", view)
    person.press(view, "Autoriza", RIBBON)

    exit_pass = d.window("Pase de Salida y Ficha de Entrega")
    person.walk_round("Administrador de Ventas > Autoriza", exit_pass)
    for paper in ("Carta Factura", "Manual de Propietario", "Pase de Salida"):
        person.tick(exit_pass, paper)
    person.option(exit_pass, "Crédito", "Left", "Contado")
    person.page(exit_pass, "Expediente")
    lines = exit_pass.grid("TDBGrid1")
    person.to_cell(exit_pass, lines, "FACTURA ORIGINAL", col=2, to_col=3)
    keys.type(folio)
    keys.key("Return")
    keys.key("Down")  # on to the next line, the line kept
    d.wait_until(lambda: lines.rows()[lines.row_with("FACTURA ORIGINAL", col=2)][3] == folio,
                 "the folio in the delivery file", lambda: f"its rows: {lines.rows()}")
    person.walk_round("Administrador de Ventas > Autoriza > Expediente", exit_pass)
    person.press(exit_pass, "Guardar", RIBBON)
    keys.answer("Desea Grabar esta Información?", "Sí")
    keys.answer("Desea Confirmar la Entrega de la Unidad?", "Sí")
    person.press(delivery_date(d), "Aceptar")
    keys.answer("Proceso realizado", "Aceptar")

    papers = d.window("Reportes de Entrega Unidad")
    person.walk_round("Administrador de Ventas > Autoriza > Guardar", papers)
    for paper in DELIVERY_PAPERS:
        person.tick(papers, paper)
    person.press(papers, "Imprimir")
    keys.answer("Confirma Imprimir los Documentos Seleccionados?", "Sí")
    printers = d.window("Imprimir")
    keys.choose(person.tab_to(printers, "Impresora:", "combo box"), PRINTER)
    person.press(printers, "Aceptar")
    d.wait_until(lambda: len(d.printed_jobs(PRINTER)) == len(DELIVERY_PAPERS), f"{', '.join(DELIVERY_PAPERS)} printed",
                 lambda: f"jobs done: {d.printed_jobs(PRINTER)}")
    d.wait_until(lambda: len(d.windows()) == 1, "the delivery windows to close",
                 lambda: f"windows: {[w.name for w in d.windows()]}")

    # The invoice leaves those not delivered; among the delivered ones, its window says so.
    person.press(invoices_window, "Buscar")
    d.wait_until(lambda: all(row[0] != folio for row in invoices.rows()), f"{folio} gone from the invoices to deliver",
                 lambda: f"its rows: {invoices.rows()}")
    keys.choose(person.tab_to(invoices_window, "NO ENTREGADAS", "combo box"), "ENTREGADAS")
    person.press(invoices_window, "Buscar")
    person.open_row(invoices_window, invoices, folio)
    view = d.window(f"Entrega de Unidad Factura: {folio}")
    view.find("UNIDAD ENTREGADA", role=("frame", "panel"))
    person.press(view, "Salir")
    d.wait_until(lambda: len(d.windows()) == 1, "the delivery window to close")
    person.leave(invoices_window)
    sign_out(d, keys)
    delivered(d, number, factura, folio, sale)


class KeyRoad(unittest.TestCase):
    def test_a_new_sale_from_capture_to_its_printed_papers_with_the_keyboard_alone(self):
        with Desktop("keyroad") as d:
            person = Person(d, Keys(d))
            started = time.monotonic()

            def leg(name):
                print(f"{time.monotonic() - started:6.1f} s  {name}", file=sys.stderr, flush=True)

            leg("capture")
            number = capture(person)
            for who, menu, caption, approved in (
                    (("GTEVTAS", "gerente1"), "Autorización > Gerencia Comercial", "Autorización de Ventas",
                     sales_approved),
                    (("GTECRED", "credito1"), "Autorización > Gerencia de Crédito", "Autorización de Crédito",
                     credit_approved)):
                leg(menu)
                d.start_program()
                authorisation(person, who, menu, caption, number)
                approved(d, number, SALE)
            factura, folio = invoice(d, number)
            printed = d.start_printer(PRINTER)
            leg("delivery")
            d.start_program()
            delivery(person, number, factura, folio)
            leg("done")
            unit = "tipovta = '{}' AND numinv1 = {} AND numinv2 = {}".format(*SALE.inventory)
            self.assertEqual(d.sql(f"SELECT tipoope, tipocred FROM v_pasesalida WHERE {unit}"), [["C", "0"]],
                             "the exit pass of a cash sale, with no credit")
            papers = d.printed_files(printed)
            self.assertEqual(len(papers), len(DELIVERY_PAPERS), f"the print queue kept {papers}, not {DELIVERY_PAPERS}")
            text = subprocess.run(["pdftotext", papers[-1], "-"], capture_output=True, text=True, check=True).stdout
            self.assertIn(SALE.serial, text, "the delivery sheet, the last paper printed, names the unit")
            print("\n".join(person.log), file=sys.stderr)
            self.assertFalse(person.problems, "with the keyboard alone:\n  " + "\n  ".join(person.problems))


if __name__ == "__main__":
    unittest.main()
