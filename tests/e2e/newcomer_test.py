"""The road a newcomer walks on the demo as it stands, nothing edited by hand (the README's road):
the salesperson captures a plan on a unit the unit picker offers, the sales manager and the credit
manager authorise it, the billing module invoices it (billing_stand_in.sql stands in for it) and
the administrator saves the exit pass, confirms the delivery and prints the papers, which arrive
as PDF files from the demo's print queue: the pass, the delivery sheet naming the unit and the
adhesion contract saying what the plan says (the customer's address, taxpayer id and phone, the
payment condition, the down payment) and who signs it for the supplier. Each person starts the
program once; the legs are the road's (road_test.py)."""

import re
import subprocess
import unittest

from desktop import Desktop, Failure
from road_test import DELIVERY_PAPERS, PRINTER, Sale, capture, credit_approval, delivery, invoice, sales_approval

# MARIA GONZALEZ RUIZ, whose account is current, buys the demo's free K3 with her stamped receipt of
# 10,000.00; its pre-delivery service is invoiced, so the sales manager reads no warning.
NEWCOMER = Sale(customer_search="GONZALEZ", customer_key="000102", receipt="5105", down_payment=10000,
                serial="3KPF24AD7SE101006", inventory=("N", 1, 1006), price=389900)
# What her adhesion contract says: her address, taxpayer id and phone as the plan took them from the
# customers' catalogue, the plan's operation, its down payment and its total.
CONTRACT = (("Comprador:", "MARIA GONZALEZ RUIZ"), ("Domicilio:", "CALLE MADERO 318 CENTRO, LEON"),
            ("RFC:", "GORM-900722-KJ3"), ("Teléfono:", "4777112233"), ("Total:", Sale.shown(NEWCOMER.price)),
            ("Anticipo:", Sale.shown(NEWCOMER.down_payment)), ("Condición de pago:", "CONTADO"))
# Who signs it for the supplier: the Leon branch's legal representative.
SUPPLIER = "ROBERTO VELA CAMPOS"


class Newcomer(unittest.TestCase):
    def test_a_new_sale_from_capture_to_its_printed_delivery_papers(self):
        with Desktop("newcomer") as d:
            number = capture(d, NEWCOMER)
            d.start_program()
            sales_approval(d, number, NEWCOMER)
            d.start_program()
            credit_approval(d, number, NEWCOMER)
            factura, folio = invoice(d, number)
            printed = d.start_printer(PRINTER)
            d.start_program()
            delivery(d, number, factura, folio, NEWCOMER, person=("ADMIN", "admin123"),
                     papers=DELIVERY_PAPERS + ("Contrato de Adhesión",))
            papers = d.printed_files(printed)
            if len(papers) != 3:
                raise Failure(d.failed(f"the print queue kept {papers}, not the pass, the sheet and the contract"))
            sheet, contract = (text_of(paper) for paper in papers[1:])
            self.assertIn(NEWCOMER.serial, sheet, "the delivery sheet names the unit")
            for label, said in CONTRACT:
                self.assertRegex(contract, re.escape(label) + r"\s*" + re.escape(said),
                                 f"the contract, printed last, says {label} {said}")
            self.assertRegex(contract, re.escape(SUPPLIER) + r"\s*\n[^\n]*El Proveedor",
                             f"the contract names {SUPPLIER} above \"El Proveedor\"")


def text_of(pdf):
    """The text of a printed paper, in its layout."""
    return subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout


if __name__ == "__main__":
    unittest.main()
