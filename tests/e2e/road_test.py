"""The road of one sale through the real program, one person after another: each leg is a
function that reads like that person's session, ends by checking what the database holds, and
leaves the program closed for the next person, who starts it again (`d.start_program()`, then
`sign_in`).

The legs:
  capture          the salesperson (VENTAS1) captures a plan for a demo customer: a new unit from
                   the unit picker, its price from the price picker, cash terms, a cash-desk receipt
                   as down payment; the plan is "P" and holds the receipt.
  resave           the salesperson opens the plan again by its number and saves it unchanged: it
                   keeps its down payment, its amounts and its receipt.
  sales_approval   the sales manager (GTEVTAS) sees its down payment and receipt and authorises
                   it from his work list: "V", the unit taken (unit_taken_off: the other plans on
                   the unit at "C" without it).
  credit_approval  the credit manager (GTECRED) authorises it from his: "C".
  invoice          the billing module, outside this program, invoices the unit
                   (billing_stand_in.sql): "F" and the invoice the delivery desk lists.
  delivery         the sales administrator (GTEVTAS) opens the invoice, the delivery view and the
                   exit pass, saves the pass and its file, confirms the delivery and prints the
                   papers asked for on the demo's print queue: pass and invoice delivered today.
Each leg takes the `Sale` it walks (ROAD unless given). rejection_test.py walks the other path
from the same capture; newcomer_test.py the road of a new sale on the demo as it stands.
"""

import os
import subprocess
import unittest
from dataclasses import dataclass

from desktop import Desktop, Failure
from people import expect_row, re_identify, sign_in, sign_out


@dataclass(frozen=True)
class Sale:
    """What the salesperson sells and how: the customer, found by a part of his name, the unit
    from the unit picker and its price in this year's list, a cash-desk receipt as the down
    payment and the rest paid on delivery."""
    customer_search: str  # typed into "Nombre"
    customer_key: str
    receipt: str  # cashier 1's receipt of the customer, its invoice stamped
    down_payment: int
    serial: str
    inventory: tuple  # the unit's key: tipovta, numinv1, numinv2
    price: int

    @property
    def on_delivery(self):
        return self.price - self.down_payment

    @staticmethod
    def shown(amount):
        return f"{amount:,.2f}"


# JUAN PEREZ LOPEZ buys the demo's free K3 with his receipt of 20,000.00.
ROAD = Sale(customer_search="PEREZ", customer_key="000101", receipt="5101", down_payment=20000,
            serial="3KPF24AD7SE101006", inventory=("N", 1, 1006), price=389900)
EDITOR = "Zentrolia - Agente: LAURA MENDEZ ORTIZ"
RIBBON = ("push button", "toggle button", "check box")  # a ribbon button shows as the Qt view draws it
PRINTER = "PDF"  # the print queue keeps what it prints as PDF files
HERE = os.path.dirname(os.path.abspath(__file__))


def capture(d, sale=ROAD):
    """The salesperson captures the plan of `sale`; returns its number."""
    sign_in(d, "VENTAS1", "ventas1")
    d.menu("Zentrolia > Captura")
    re_identify(d, "VENTAS1", "ventas1")
    editor = d.window(EDITOR)

    # A new plan, paid cash.
    editor.find("Tipo de Operación", role="combo box").choose("1 - CONTADO")
    editor.button("Procesar").click()

    # The customer, found by name; the focus then moves on past his key.
    editor.find("Nombre", role="combo box").type(sale.customer_search, expect=sale.customer_search)
    d.press("Enter", step="look the customer up")
    d.press("Tab")
    d.press("Tab")
    d.wait_until(lambda: editor.box("Clave").text == sale.customer_key, f"the customer's key {sale.customer_key}",
                 lambda: f"it shows {editor.box('Clave').text!r}")

    # The unit, from the unit picker.
    editor.find("Unidad", role="page tab").click()
    editor.button("...").click(step="open the unit picker")
    picker = d.window("Búsqueda por No. de Serie")
    picker.box("txt_catalogos").type(sale.serial[:8])
    d.press("Enter", step="look the serial up")
    units = picker.find("lst_unidad", role="tree")
    units.cell(units.row_with(sale.serial, col=0), 0).double_click(step="take the unit")
    d.wait_until(lambda: editor.box("Serie").text == sale.serial, "the unit's serial in the plan",
                 lambda: f"it shows {editor.box('Serie').text!r}")

    # Its price, from the price list valid today.
    editor.find("Importes", role="page tab").click()
    editor.find("Precio de Venta", role="label").click(step="open the price picker")
    prices = d.window("Lista de Precios")
    lists = prices.grid("TDBGrid1")
    lists.cell(lists.row_with("LP-VIG", col=4), 1).double_click(step="open this year's list")
    d.wait_until(lambda: prices.box("numeros(1)").text == Sale.shown(sale.price), f"the list price {sale.price}",
                 lambda: f"it shows {prices.box('numeros(1)').text!r}")
    prices.button("Seleccionar").click(step="take the list price")
    d.wait_until(lambda: editor.box("Precio de Venta").text == Sale.shown(sale.price), "the price in the plan",
                 lambda: f"it shows {editor.box('Precio de Venta').text!r}")

    # The down payment: the customer's receipt from the cash desk.
    editor.button("...", nth=0).click(step="open the receipts")
    receipts = editor.grid("TDBGrid1")
    receipts.cell(receipts.row_with(sale.receipt, col=2), 1).click(step="tick the receipt")
    editor.button("Seleccionar").click(step="take the ticked receipt")
    d.wait_until(lambda: editor.box("Anticipo").text == Sale.shown(sale.down_payment), "the down payment in the plan",
                 lambda: f"it shows {editor.box('Anticipo').text!r}")

    # The rest is paid on delivery, with the invoice's payment method and use.
    editor.box("Contado/Entrega").type(str(sale.on_delivery))
    editor.find("Método Pago", role="combo box").choose("PUE - PAGO EN UNA SOLA EXHIBICION")
    editor.find("Uso CFDI", role="combo box").choose("GASTOS EN GENERAL", exact=False)

    # Saved, confirmed, not printed.
    editor.button("Guardar").click()
    d.answer("Están Correctos los Datos?", "Sí")
    said = d.answer("Se Agregó el Zentrolia No. ", "Aceptar")
    number = said[len("Se Agregó el Zentrolia No. "):].strip()
    d.answer(f"¿Desea imprimir el Zentrolia No. {number}", "No")
    editor.button("Salir").click()
    d.answer("Desea Salir de la Ventana?", "Sí")
    sign_out(d)
    captured(d, int(number), sale)
    return int(number)


def captured(d, number, sale):
    """The database holds plan `number` as captured for `sale`: prepared, holding the receipt."""
    tipovta, numinv1, numinv2 = sale.inventory
    expect_row(d, "the plan, prepared, with its customer, unit, salesperson and terms",
               f"SELECT status, clave, numserie, tipovta || numinv1 || '/' || numinv2, agente, plista::numeric(12,2),"
               f" contado::numeric(12,2) FROM v_zentrolia WHERE numope = {number}",
               ["P", sale.customer_key, sale.serial, f"{tipovta}{numinv1}/{numinv2}", "12", f"{sale.price}.00",
                f"{sale.on_delivery}.00"])
    expect_row(d, "the receipt held by the plan as its down payment",
               f"SELECT numficha, importe::numeric(12,2), anticipo FROM v_zentrolia_ant WHERE numope = {number}",
               [sale.receipt, f"{sale.down_payment}.00", "S"])
    expect_row(d, "the receipt marked applied at the cash desk",
               f"SELECT anticipoap FROM c_movdia WHERE recibo = {sale.receipt}", ["S"])


def resave(d, number, sale=ROAD):
    """The salesperson opens the captured plan again by its number and saves it without a change:
    the plan keeps its down payment, its amounts and the receipt, still applied at the cash desk."""
    held = ("SELECT z.efectivo::numeric(12,2), z.fief, z.contado::numeric(12,2), z.enganche::numeric(12,2),"
            " z.mtofinan::numeric(12,2), z.totpagos::numeric(12,2), a.numficha, a.importe::numeric(12,2), a.anticipo,"
            " a.partida, m.anticipoap FROM v_zentrolia z JOIN v_zentrolia_ant a USING (numope)"
            f" JOIN c_movdia m ON m.recibo = a.numficha AND m.cajero = a.cajero WHERE z.numope = {number}")
    before = d.sql(held)
    sign_in(d, "VENTAS1", "ventas1")
    d.menu("Zentrolia > Captura")
    re_identify(d, "VENTAS1", "ventas1")
    editor = d.window(EDITOR)
    editor.box("Zentrolia").type(str(number))
    d.press("Tab", step="load the plan")
    d.wait_until(lambda: editor.box("Clave").text == sale.customer_key, "the plan's customer in the editor",
                 lambda: f"it shows {editor.box('Clave').text!r}")
    editor.button("Procesar").click()
    editor.find("Importes", role="page tab").click()
    d.wait_until(lambda: editor.box("Anticipo").text == Sale.shown(sale.down_payment),
                 "the plan's down payment in the editor",
                 lambda: f"it shows {editor.box('Anticipo').text!r}")
    editor.button("Guardar").click()
    d.answer("Están Correctos los Datos?", "Sí")
    d.answer(f"Se Actualizó el Zentrolia No. {number}", "Aceptar")
    d.answer(f"¿Desea imprimir el Zentrolia No. {number}", "No")
    editor.button("Salir").click()
    d.answer("Desea Salir de la Ventana?", "Sí")
    sign_out(d)

    after = d.sql(held)
    if after != before or len(after) != 1 or after[0][6] != sale.receipt:
        raise Failure(d.failed(f"saved again, the plan and its receipt hold {after}, not {before}"))


RIVAL_CUSTOMER = ("000102", "MARIA GONZALEZ RUIZ")  # another demo customer, wanting the same unit


def rival_plan(d, number):
    """Another customer's prepared plan for the unit of plan `number`: the sales approval of
    `number` must take the unit off it. Its number."""
    key, name = RIVAL_CUSTOMER
    return int(d.value(
        "INSERT INTO v_zentrolia (nombre, clave, numserie, color, paquete, marca, tipauto, fechaop, tipovta, numinv1,"
        " numinv2, nummod, alfmod, localida, agente, plista, status, fvendedor)"
        f" SELECT '{name}', '{key}', numserie, color, paquete, marca, tipauto, fechaop, tipovta, numinv1, numinv2,"
        f" nummod, alfmod, localida, agente, plista, 'P', fvendedor FROM v_zentrolia WHERE numope = {number}"
        " RETURNING numope"))


def open_from_work_list(d, menu, caption, number):
    """Opens the work list of `menu`, finds plan `number` among the pending plans and opens it
    in the review window by a double click; the work list and the review window."""
    d.menu(menu)
    work_list = d.window(caption)
    plans = work_list.grid("TDBList1")
    plans.cell(plans.row_with(str(number), col=0), 0).double_click(step=f"open plan {number}")
    return work_list, d.window("Consulta del Zentrolia")


def authorise(d, review, *notices, receipt=None):
    """"Autoriza" in the review window: the release checks' `notices` read, the payments the plan
    holds (among them `receipt`, when given) confirmed as reviewed, the question answered."""
    review.find("Autoriza", role=RIBBON).click()
    for notice in notices:
        d.answer(notice, "Aceptar")
    payments = d.window("Pagos Zentrolia")
    if receipt is not None:
        payments.grid("listPagos").row_with(receipt, col=1)
    payments.find("CONFIRMO LA REVISIÓN DE ANTICIPOS PARA ESTA OPERACIÓN", role="check box").click(
        step="confirm the down payments were reviewed")
    payments.button("Salir").click()
    d.answer("Desea Autorizar el Zentrolia?", "Sí")


def leave_work_list(d, work_list):
    """Once the window opened from `work_list` has closed, closes the list and leaves."""
    d.wait_until(lambda: len(d.windows()) == 1, "the review window to close",
                 lambda: f"windows: {[w.name for w in d.windows()]}")
    d.close(work_list)
    sign_out(d)


def sales_approval(d, number, sale=ROAD, notices=()):
    """The sales manager authorises the plan from his work list, reading the release checks'
    `notices`: the plan is "V", its unit taken."""
    sign_in(d, "GTEVTAS", "gerente1")
    work_list, review = open_from_work_list(d, "Autorización > Gerencia Comercial", "Autorización de Ventas", number)
    review.find("Importes", role="page tab").click()
    for box, amount in (("Anticipos", sale.down_payment), ("Contado/Enganche", sale.on_delivery)):
        shown = Sale.shown(amount)
        d.wait_until(lambda: review.box(box).text == shown, f"{box} {shown} in the review window",
                     lambda: f"it shows {review.box(box).text!r}")
    authorise(d, review, *notices, receipt=sale.receipt)
    leave_work_list(d, work_list)
    sales_approved(d, number, sale)


def sales_approved(d, number, sale):
    """The database holds plan `number` authorised by sales, its unit taken."""
    expect_row(d, "the plan authorised by sales", f"SELECT status FROM v_zentrolia WHERE numope = {number}", ["V"])
    expect_row(d, "the unit taken", f"SELECT estado FROM v_unidad WHERE numserie = '{sale.serial}'", ["Z"])


def unit_taken_off(d, rival):
    """The other plan on the unit the sales manager authorised, prepared (`rival`), is at "C"
    without it."""
    expect_row(d, "the other plan on the unit at \"C\", without it",
               f"SELECT status, numserie, numinv2 FROM v_zentrolia WHERE numope = {rival}", ["C", "", "0"])


def receivables_renew_account(d, customer):
    """Stand-in for the receivables module outside this program: it renews the customer's account
    in the new-unit portfolio (the demo's account of JUAN PEREZ LOPEZ expired last year), which the
    credit approval requires."""
    d.sql(f"UPDATE a_clienc SET vigencia = current_date + 365 WHERE clave = '{customer}' AND area = 'CV'")


def credit_approval(d, number, sale=ROAD):
    """The credit manager authorises the plan from his work list: the plan is "C"."""
    sign_in(d, "GTECRED", "credito1")
    work_list, review = open_from_work_list(d, "Autorización > Gerencia de Crédito", "Autorización de Crédito", number)
    authorise(d, review)
    leave_work_list(d, work_list)
    credit_approved(d, number, sale)


def credit_approved(d, number, sale):
    """The database holds plan `number` authorised by credit, still holding its receipt."""
    expect_row(d, "the plan authorised by credit", f"SELECT status FROM v_zentrolia WHERE numope = {number}", ["C"])
    expect_row(d, "the receipt still held by the plan",
               f"SELECT numficha, anticipo FROM v_zentrolia_ant WHERE numope = {number}", [sale.receipt, "S"])


def invoice(d, number):
    """The billing module invoices the plan's unit (billing_stand_in.sql stands in for it); the
    invoice's number and fiscal folio."""
    factura, folio = d.sql_file(os.path.join(HERE, "billing_stand_in.sql"), numope=number)[-1].split()
    expect_row(d, "the plan invoiced", f"SELECT status FROM v_zentrolia WHERE numope = {number}", ["F"])
    return int(factura), folio


DELIVERY_PAPERS = ("Pase de Salida", "Entrega de Unidad")


def delivery(d, number, factura, folio, sale=ROAD, person=("GTEVTAS", "gerente1"), papers=DELIVERY_PAPERS):
    """The sales administrator (`person`: user and password) finds the invoice in the delivery
    list, opens the delivery view and its exit pass, saves the pass with its checklist and delivery
    file, confirms the delivery today and prints the delivery `papers` (the pass and the delivery
    sheet unless told), one job each: the pass and the invoice are delivered today."""
    sign_in(d, *person)
    d.menu("Zentrolia > Trámite de Entrega de Unidades > Administrador de Ventas")
    invoices_window = d.window("Lista de Facturas de Unidades")
    invoices_window.button("Buscar").click(step="search the invoices not delivered")
    invoices = invoices_window.grid("listFacturas")
    invoices.cell(invoices.row_with(folio, col=0), 0).double_click(step=f"open invoice {folio}")

    view = d.window(f"Entrega de Unidad Factura: {folio}")
    view.find("Autoriza", role=RIBBON).click(step="open the exit pass")
    exit_pass = d.window("Pase de Salida y Ficha de Entrega")
    for paper in ("Carta Factura", "Manual de Propietario", "Pase de Salida"):
        exit_pass.find(paper, role="check box").click(step=f"tick {paper}")
    exit_pass.find("Expediente", role="page tab").click(step="the delivery file")
    lines = exit_pass.grid("TDBGrid1")
    lines.cell(lines.row_with("FACTURA ORIGINAL", col=2), 3).double_click(step="edit the invoice's reference")
    d.press("Backspace")
    d.type(folio)
    d.press("Enter", step="the invoice's folio as its reference")
    lines.cell(lines.row_with("CARTA FACTURA", col=2), 2).click(step="on to the next line, the line kept")
    d.wait_until(lambda: lines.rows()[lines.row_with("FACTURA ORIGINAL", col=2)][3] == folio,
                 "the folio in the delivery file", lambda: f"its rows: {lines.rows()}")
    exit_pass.find("Guardar", role=RIBBON).click()
    d.answer("Desea Grabar esta Información?", "Sí")
    d.answer("Desea Confirmar la Entrega de la Unidad?", "Sí")
    delivery_date(d).button("Aceptar").click(step="confirm today as the delivery date")
    d.answer("Proceso realizado", "Aceptar")

    papers_window = d.window("Reportes de Entrega Unidad")
    for paper in papers:
        papers_window.find(paper, role="check box").click(step=f"tick {paper}")
    papers_window.button("Imprimir").click()
    d.answer("Confirma Imprimir los Documentos Seleccionados?", "Sí")
    printers = d.window("Imprimir")
    printers.find("Impresora:", role="combo box").choose(PRINTER)
    printers.button("Aceptar").click(step="print on the PDF printer")
    d.wait_until(lambda: len(d.printed_jobs(PRINTER)) == len(papers), f"{', '.join(papers)} printed",
                 lambda: f"jobs done: {d.printed_jobs(PRINTER)}")
    leave_work_list(d, invoices_window)
    delivered(d, number, factura, folio, sale)


def delivery_date(d):
    """The box that asks for the delivery date, once it shows, offering today."""
    date_box = d.window("Velquor")
    offered = date_box.box("Confirmar Fecha de Entrega del Auto").text
    if offered != d.value("SELECT to_char(current_date, 'DD/MM/YYYY')"):
        raise Failure(d.failed(f"the delivery date offered is {offered!r}, not today"))
    return date_box


def delivered(d, number, factura, folio, sale):
    """The database holds the unit of `sale` delivered today: its exit pass with the plan, the
    invoice and the checklist, the invoice delivered, the delivery file with the invoice's folio."""
    unit = "tipovta = '{}' AND numinv1 = {} AND numinv2 = {}".format(*sale.inventory)
    expect_row(d, "the exit pass delivered today, with its plan, invoice and checklist",
               "SELECT status, fechapase = current_date, zentrolia, numfac, cartafac, manual, pase FROM v_pasesalida"
               f" WHERE {unit}",
               ["A", "t", str(number), str(factura), "X", "X", "X"])
    expect_row(d, "the invoice delivered today",
               f"SELECT entregado, fechaentrega = current_date FROM v_fact_f WHERE factura = {factura}"
               f" AND numplan = {number}", ["S", "t"])
    expect_row(d, "the unit's delivery file, the original invoice first with its folio",
               f"SELECT numero, refer, factura FROM v_rdoc_p WHERE {unit} ORDER BY partida", ["1", folio, str(factura)])


class Road(unittest.TestCase):
    def test_one_sale_from_capture_to_delivery(self):
        with Desktop("road") as d:
            number = capture(d)
            d.start_program()
            resave(d, number)
            rival = rival_plan(d, number)
            d.start_program()
            sales_approval(d, number)
            unit_taken_off(d, rival)
            receivables_renew_account(d, ROAD.customer_key)
            d.start_program()
            credit_approval(d, number)
            factura, folio = invoice(d, number)
            printed = d.start_printer(PRINTER)
            d.start_program()
            delivery(d, number, factura, folio)
            text = subprocess.run(["pdftotext", d.printed_files(printed)[-1], "-"], capture_output=True, text=True,
                                  check=True).stdout
            self.assertIn(ROAD.serial, text, "the delivery sheet, the last paper printed, names the unit")


if __name__ == "__main__":
    unittest.main()
