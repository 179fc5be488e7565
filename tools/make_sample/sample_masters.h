// The master data of the sample plant: sites, customers, mixes, trucks, aggregates, cement and
// the shipper. Texts are UTF-8 here and code page 949 in the tables.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sample {

struct Customer {
    std::string code;    // six digits; a first digit 2 is a government-supply customer
    std::string name, tel, remark;
};

struct Site {
    std::string code;    // four digits with leading zeros
    std::string name, tel, remark;
};

struct Mix {
    std::string code;        // "1-005": series digit, hyphen, number in the series
    std::string size;        // "25"; blank for a mortar mix
    std::string strength;    // "240"; "1:3" for a mortar mix
    std::string slump;       // "15"; blank for a mortar mix
    std::string kind;        // class (REMK)
    std::string admixture;   // HONH
};

struct Truck {
    std::string code;        // four digits
    std::string driver;
};

struct Code {
    std::string code;        // one digit
    std::string name;
};

struct Masters {
    std::vector<Customer> customers;
    std::vector<Site> sites;
    std::vector<Mix> mixes;
    std::vector<Truck> trucks;
    std::vector<Code> aggregates;
    std::vector<Code> cements;
    std::string shipper;
};

// `count` customers and as many sites (sites stop at 9999, the last four-digit code).
Masters makeMasters(int count);

// The mix spec string of TYPE/BHAP (code page 949, 12 bytes): size, "-", strength, "-",
// slump, then the first three bytes of the class followed by the admixture.
std::string specString(const Mix& mix);
// The admixture text of HONHWA (code page 949): the class as stored, then the admixture.
std::string admixtureText(const Mix& mix);

// The master table or load queue `name` ("GER.DBF": CARNO, BAEHAP, GER, HYUN, GOLJAE, SIMENT,
// HOCHING; CH_IP1 and CH_IP2 with six empty queue rows each) as `file`. Another name is a
// fault of the caller: std::logic_error.
void writeMaster(const Masters& masters, std::string_view name, const std::filesystem::path& file);

} // namespace sample
