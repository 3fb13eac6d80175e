"""The road a newcomer walks on the demo as it stands, nothing edited by hand (the README's road):
the salesperson captures a plan on a unit the unit picker offers, the sales manager and the credit
manager authorise it, the billing module invoices it (billing_stand_in.sql stands in for it) and
the administrator saves the exit pass, confirms the delivery and prints the papers, which arrive
as PDF files from the demo's print queue. Each person starts the program once; the legs are the
road's (road_test.py)."""

import subprocess
import unittest

from desktop import Desktop, Failure
from road_test import PRINTER, Sale, capture, credit_approval, delivery, invoice, sales_approval

# MARIA GONZALEZ RUIZ, whose account is current, buys the demo's free K3 with her stamped receipt of
# 10,000.00; its pre-delivery service is invoiced, so the sales manager reads no warning.
NEWCOMER = Sale(customer_search="GONZALEZ", customer_key="000102", receipt="5105", down_payment=10000,
                serial="3KPF24AD7SE101006", inventory=("N", 1, 1006), price=389900)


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
            delivery(d, number, factura, folio, NEWCOMER, person=("ADMIN", "admin123"))
            papers = d.printed_files(printed)
            if len(papers) != 2:
                raise Failure(d.failed(f"the print queue kept {papers}, not the pass and the delivery sheet"))
            text = subprocess.run(["pdftotext", papers[-1], "-"], capture_output=True, text=True,
                                  check=True).stdout
            self.assertIn(NEWCOMER.serial, text, "the delivery sheet, the last paper printed, names the unit")


if __name__ == "__main__":
    unittest.main()
